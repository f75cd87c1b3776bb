#include "platform/backends/sdl/sdl_mesh.h"

#include <algorithm>
#include <climits>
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

// A rounded rectangle on the renderer's pixels (y down): its edges, the
// corners' radii, and every edge cut down to a whole pixel once, so the
// pieces meet without a seam whatever the shape's place. x0..x3 are the
// left edge, the ends of the corners and the right edge; y0..y3 likewise.
struct PixelBox {
    float left, right, top, bottom, rx, ry;
    int x0, x1, x2, x3, y0, y1, y2, y3;
};

int PixelOf(float v) { return static_cast<int>(std::floor(v)); }

PixelBox PixelBoxOf(Rect rect, float radius, const Affine& world, Vec2 offset) {
    Vec2 p = world.Apply({rect.x + offset.x, rect.y + offset.y});
    Vec2 q = world.Apply({rect.x + rect.width + offset.x, rect.y + rect.height + offset.y});
    PixelBox box{};
    box.left = std::min(p.x, q.x), box.right = std::max(p.x, q.x);
    box.top = Screen::kHeight - std::max(p.y, q.y), box.bottom = Screen::kHeight - std::min(p.y, q.y);
    box.rx = std::min(radius * std::fabs(world.a), (box.right - box.left) / 2);
    box.ry = std::min(radius * std::fabs(world.d), (box.bottom - box.top) / 2);
    if (box.rx <= 0 || box.ry <= 0) box.rx = box.ry = 0;
    box.x0 = PixelOf(box.left), box.x1 = PixelOf(box.left + box.rx);
    box.x2 = PixelOf(box.right - box.rx), box.x3 = PixelOf(box.right);
    box.y0 = PixelOf(box.top), box.y1 = PixelOf(box.top + box.ry);
    box.y2 = PixelOf(box.bottom - box.ry), box.y3 = PixelOf(box.bottom);
    return box;
}

}  // namespace

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Rect PixelClip(const Rect& c) {
    int x0 = static_cast<int>(std::lround(c.x)), x1 = static_cast<int>(std::lround(c.x + c.width));
    int y0 = static_cast<int>(std::lround(Screen::kPixelHeight - c.y - c.height));
    int y1 = static_cast<int>(std::lround(Screen::kPixelHeight - c.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool DrawsWholePixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    float x = 0, y = 0;
    SDL_RenderGetScale(renderer, &x, &y);
    return x == 1 && y == 1 && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
    rectColor_ = color;
    const PixelBox box = PixelBoxOf(rect, radius, world, offset);
    AddPixels(box.x0, box.y1, box.x3, box.y2);
    AddPixels(box.x1, box.y0, box.x2, box.y1);
    AddPixels(box.x1, box.y2, box.x2, box.y3);
    if (box.ry <= 0) return;
    // A corner row reaches as far as the arc at the row's middle; rows that
    // reach as far as the one before join it.
    auto cornerRows = [&](int firstRow, int endRow, auto fromCentre) {
        int runStart = firstRow, runLeft = box.x1, runRight = box.x2;
        auto endRun = [&](int row) {
            AddPixels(runLeft, runStart, box.x1, row);
            AddPixels(box.x2, runStart, runRight, row);
        };
        for (int row = firstRow; row < endRow; ++row) {
            float t = std::max(fromCentre(static_cast<float>(row) + 0.5f) / box.ry, 0.f);
            float inset = t >= 1 ? box.rx : box.rx * (1 - std::sqrt(1 - t * t));
            int left = PixelOf(box.left + inset), right = PixelOf(box.right - inset);
            if (left == runLeft && right == runRight) continue;
            endRun(row);
            runStart = row, runLeft = left, runRight = right;
        }
        endRun(endRow);
    };
    cornerRows(box.y0, box.y1, [&](float middle) { return box.top + box.ry - middle; });
    cornerRows(box.y2, box.y3, [&](float middle) { return middle - (box.bottom - box.ry); });
}

int Mesh::PaintedOver(Rect rect, float radius, const Affine& world, SDL_Rect (&cover)[2]) {
    if (world.b != 0 || world.c != 0) return 0;
    const PixelBox box = PixelBoxOf(rect, radius, world, {});
    // A pixel in from every edge: what the face paints whatever rounding
    // its own pieces meet.
    cover[0] = {box.x0 + 1, box.y1 + 1, box.x3 - box.x0 - 2, box.y2 - box.y1 - 2};
    cover[1] = {box.x1 + 1, box.y0 + 1, box.x2 - box.x1 - 2, box.y3 - box.y0 - 2};
    int count = 0;
    for (const SDL_Rect& r : cover)
        if (r.w > 0 && r.h > 0) cover[count++] = r;
    return count;
}

void Mesh::SnapForSoftware(SDL_Renderer* renderer, std::span<const SDL_Rect> paintedOver) {
    // SDL's software renderer cuts triangle corners down to whole pixels,
    // but a rectangle's position and size each on their own, which can
    // lose its last column or row. Its edges are cut down here the way the
    // triangles beside it are.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    strips_.clear();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // of them all
    for (const SDL_FRect& r : rects_) {
        int x0 = PixelOf(r.x), y0 = PixelOf(r.y), x1 = PixelOf(r.x + r.w), y1 = PixelOf(r.y + r.h);
        snapped_.push_back({x0, y0, std::max(x1 - x0, 0), y1 - y0});
        left = std::min(left, x0), top = std::min(top, y0), right = std::max(right, x1), bottom = std::max(bottom, y1);
    }
    covers_.clear();
    for (const SDL_Rect& c : paintedOver)
        if (c.x < right && c.x + c.w > left && c.y < bottom && c.y + c.h > top) covers_.push_back(c);
    for (const SDL_Rect& r : snapped_) AddUncovered(r);
    snapped_.clear();
    rects_.swap(strips_);
}

void Mesh::AddUncovered(const SDL_Rect& rect) {
    inside_.clear();
    for (const SDL_Rect& cover : covers_)
        if (SDL_Rect part; SDL_IntersectRect(&rect, &cover, &part)) inside_.push_back(part);
    if (inside_.empty()) {
        AddStrips(rect);
        return;
    }
    // Band by band between the covers' top and bottom edges, each band's
    // covers span it whole: what lies between them is left.
    edges_.assign({rect.y, rect.y + rect.h});
    for (const SDL_Rect& c : inside_) edges_.insert(edges_.end(), {c.y, c.y + c.h});
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    for (size_t k = 0; k + 1 < edges_.size(); ++k) {
        const int top = edges_[k], height = edges_[k + 1] - top;
        spans_.clear();
        for (const SDL_Rect& c : inside_)
            if (c.y <= top && c.y + c.h >= top + height) spans_.push_back({c.x, c.x + c.w});
        std::sort(spans_.begin(), spans_.end());
        int x = rect.x;
        for (auto [from, to] : spans_) {
            if (from > x) AddStrips({x, top, from - x, height});
            x = std::max(x, to);
        }
        if (x < rect.x + rect.w) AddStrips({x, top, rect.x + rect.w - x, height});
    }
}

void Mesh::AddStrips(const SDL_Rect& r) {
    // Its fill streams rows of 16 pixels or more past the cache, so the
    // text blended over a card next reads them back from memory; narrower
    // strips are written through the cache, several times faster in all.
    const int right = r.x + r.w;
    for (int x = r.x; x < right || x == r.x; x += kStripWidth)
        strips_.push_back({static_cast<float>(x), static_cast<float>(r.y), static_cast<float>(std::min(right - x, kStripWidth)),
                           static_cast<float>(r.h)});
}

void Mesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], SDL_Color color) {
    int first = static_cast<int>(vertices_.size());
    for (int k = 0; k < 4; ++k) AddVertex(corners[k], uvs[k], color);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Rect> paintedOver) {
    if (!rects_.empty()) {
        SnapForSoftware(renderer, paintedOver);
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
