#include "platform/backends/sdl/sdl_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"

namespace tw {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Opaque colour covers whatever is below: drawn without blending, which the
// software renderer fills without a pass per pixel.
void SetBlend(SDL_Renderer* renderer, bool opaque) {
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
    rects_.clear();
}

void Mesh::AddVertex(Vec2 canvas, Vec2 uv, SDL_Color color) {
    vertices_.push_back({{canvas.x, Screen::kHeight - canvas.y}, color, {uv.x, uv.y}});
}

Vec2 Mesh::Uv(Vec2 p, Rect uvRect) const {
    return {(p.x - uvRect.x) / uvRect.width, 1 - (p.y - uvRect.y) / uvRect.height};
}

void Mesh::AddConvex(const Polygon& polygon, const Affine& world, Rect uvRect, SDL_Color color, Vec2 offset) {
    if (polygon.size() < 3 || uvRect.width <= 0 || uvRect.height <= 0) return;
    int first = static_cast<int>(vertices_.size());
    for (Vec2 p : polygon) AddVertex(world.Apply(p + offset), Uv(p, uvRect), color);
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
        indices_.insert(indices_.end(), {first, first + k, first + k + 1});
}

bool Mesh::TakesRects(bool plain, const Affine& world, SDL_Color color) const {
    bool upright = world.b == 0 && world.c == 0;
    return plain && upright && (rects_.empty() || SameColor(color, rectColor_));
}

void Mesh::AddRect(Rect rect, const Affine& world, Rect uvRect, SDL_Color color, Vec2 offset, bool plain) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (TakesRects(plain, world, color)) {
        // The corners exactly as the triangles beside the rectangle get them, so
        // that a renderer that snaps both to pixels leaves no seam.
        Vec2 p = world.Apply({rect.x + offset.x, rect.y + offset.y});
        Vec2 q = world.Apply({rect.x + rect.width + offset.x, rect.y + rect.height + offset.y});
        float x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x);
        float y0 = Screen::kHeight - std::max(p.y, q.y), y1 = Screen::kHeight - std::min(p.y, q.y);
        rects_.push_back({x0, y0, x1 - x0, y1 - y0});
        rectColor_ = color;
        return;
    }
    scratch_.assign({{rect.x, rect.y}, {rect.x + rect.width, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                     {rect.x, rect.y + rect.height}});
    AddConvex(scratch_, world, uvRect, color, offset);
}

void Mesh::AddRoundedRect(Rect rect, float radius, int segments, const Affine& world, Rect uvRect, SDL_Color color,
                          Vec2 offset, bool plain) {
    if (uvRect.width <= 0 || uvRect.height <= 0) return;
    float r = std::min({radius, rect.width / 2, rect.height / 2});
    if (r <= 0 || segments < 1) {
        AddRect(rect, world, uvRect, color, offset, plain);
        return;
    }
    if (cornerRows_ && TakesRects(plain, world, color)) {
        AddRoundedRows(rect, r, world, color, offset);
        return;
    }
    AddRect({rect.x, rect.y + r, rect.width, rect.height - 2 * r}, world, uvRect, color, offset, plain);
    AddRect({rect.x + r, rect.y, rect.width - 2 * r, r}, world, uvRect, color, offset, plain);
    AddRect({rect.x + r, rect.y + rect.height - r, rect.width - 2 * r, r}, world, uvRect, color, offset, plain);
    // Each corner a fan about its arc's centre, counter-clockwise like
    // RoundedRect.
    const Vec2 centres[4] = {{rect.x + r, rect.y + r},
                             {rect.x + rect.width - r, rect.y + r},
                             {rect.x + rect.width - r, rect.y + rect.height - r},
                             {rect.x + r, rect.y + rect.height - r}};
    for (int corner = 0; corner < 4; ++corner) {
        int first = static_cast<int>(vertices_.size());
        Vec2 c = centres[corner];
        AddVertex(world.Apply(c + offset), Uv(c, uvRect), color);
        for (int k = 0; k <= segments; ++k) {
            Vec2 p = c + ArcPoint(corner, k, segments) * r;
            AddVertex(world.Apply(p + offset), Uv(p, uvRect), color);
        }
        for (int k = 1; k <= segments; ++k) indices_.insert(indices_.end(), {first, first + k, first + k + 1});
    }
}

void Mesh::AddPixels(int left, int top, int right, int bottom) {
    if (right > left && bottom > top)
        rects_.push_back({static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                          static_cast<float>(bottom - top)});
}

void Mesh::AddRoundedRows(Rect rect, float radius, const Affine& world, SDL_Color color, Vec2 offset) {
    Vec2 p = world.Apply({rect.x + offset.x, rect.y + offset.y});
    Vec2 q = world.Apply({rect.x + rect.width + offset.x, rect.y + rect.height + offset.y});
    float left = std::min(p.x, q.x), right = std::max(p.x, q.x);
    float top = Screen::kHeight - std::max(p.y, q.y), bottom = Screen::kHeight - std::min(p.y, q.y);
    float rx = std::min(radius * std::fabs(world.a), (right - left) / 2);
    float ry = std::min(radius * std::fabs(world.d), (bottom - top) / 2);
    if (rx <= 0 || ry <= 0) rx = ry = 0;
    rectColor_ = color;
    // Every edge is cut down to a whole pixel once, so the pieces meet
    // without a seam whatever the shape's place.
    auto pixel = [](float v) { return static_cast<int>(std::floor(v)); };
    const int x0 = pixel(left), x1 = pixel(left + rx), x2 = pixel(right - rx), x3 = pixel(right);
    const int y0 = pixel(top), y1 = pixel(top + ry), y2 = pixel(bottom - ry), y3 = pixel(bottom);
    AddPixels(x0, y1, x3, y2);
    AddPixels(x1, y0, x2, y1);
    AddPixels(x1, y2, x2, y3);
    // A corner row reaches as far as the arc at the row's middle.
    auto corners = [&](int row, float fromCentre) {
        float t = std::max(fromCentre / ry, 0.f);
        if (t >= 1) return;
        float inset = rx * (1 - std::sqrt(1 - t * t));
        AddPixels(pixel(left + inset), row, x1, row + 1);
        AddPixels(x2, row, pixel(right - inset), row + 1);
    };
    if (ry <= 0) return;
    for (int row = y0; row < y1; ++row) corners(row, top + ry - (static_cast<float>(row) + 0.5f));
    for (int row = y2; row < y3; ++row) corners(row, static_cast<float>(row) + 0.5f - (bottom - ry));
}

void Mesh::SnapForSoftware(SDL_Renderer* renderer) {
    // SDL's software renderer cuts triangle corners down to whole pixels,
    // but a rectangle's position and size each on their own, which can
    // lose its last column or row. Its edges are cut down here the way the
    // triangles beside it are.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    strips_.clear();
    for (const SDL_FRect& r : rects_) {
        float x0 = std::floor(r.x), y0 = std::floor(r.y), x1 = std::floor(r.x + r.w), y1 = std::floor(r.y + r.h);
        // Its fill streams rows of 16 pixels or more past the cache, so the
        // text blended over a card next reads them back from memory; narrower
        // strips are written through the cache, several times faster in all.
        for (float x = x0; x < x1 || x == x0; x += kStripWidth)
            strips_.push_back({x, y0, std::min(x1 - x, kStripWidth), y1 - y0});
    }
    rects_.swap(strips_);
}

void Mesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], SDL_Color color) {
    int first = static_cast<int>(vertices_.size());
    for (int k = 0; k < 4; ++k) AddVertex(corners[k], uvs[k], color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!rects_.empty()) {
        SnapForSoftware(renderer);
        SDL_SetRenderDrawColor(renderer, rectColor_.r, rectColor_.g, rectColor_.b, rectColor_.a);
        SetBlend(renderer, rectColor_.a == 255);
        SDL_RenderFillRectsF(renderer, rects_.data(), static_cast<int>(rects_.size()));
    }
    if (!indices_.empty()) {
        bool opaque = !texture && std::all_of(vertices_.begin(), vertices_.end(),
                                              [](const SDL_Vertex& v) { return v.color.a == 255; });
        SetBlend(renderer, opaque);
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    SetBlend(renderer, false);
}

}  // namespace tw
