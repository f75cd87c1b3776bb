#include "platform/backends/sdl/text_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/sdl_mesh.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"

namespace tw {

namespace {

// The pixels whose centres lie in `clip` (canvas units, y up).
SDL_Rect ToSdlClip(const Rect& clip) {
    int left = static_cast<int>(std::lround(clip.x)), right = static_cast<int>(std::lround(clip.x + clip.width));
    int top = static_cast<int>(std::lround(Screen::kHeight - (clip.y + clip.height)));
    int bottom = static_cast<int>(std::lround(Screen::kHeight - clip.y));
    return {left, top, right - left, bottom - top};
}

bool IsTranslation(const Affine& m) {
    constexpr float e = 1e-4f;
    return std::fabs(m.a - 1) < e && std::fabs(m.b) < e && std::fabs(m.c) < e && std::fabs(m.d - 1) < e;
}

// How many of the renderer's pixels a canvas unit covers (more than 1 in a
// big window): glyphs are rendered at that resolution.
float PixelScale(SDL_Renderer* renderer) {
    float x = 1, y = 1;
    SDL_RenderGetScale(renderer, &x, &y);
    float scale = std::max(x, y);
    return scale > 0 ? scale : 1;
}

// What moves `local` onto a corner of the renderer's pixels, given that
// `world` only translates.
Vec2 SnapOffset(const Affine& world, Vec2 local, float pixelScale) {
    Vec2 p = world.Apply(local);
    float x = std::round(p.x * pixelScale) / pixelScale;
    float y = Screen::kHeight - std::round((Screen::kHeight - p.y) * pixelScale) / pixelScale;
    return {x - p.x, y - p.y};
}

// Whether `outline` can be drawn from the glyphs' outline pictures, and
// their spread: an opaque colour (where copies overlap, a translucent one
// darkens more than one picture would) moved by whole texels.
bool OutlinePicture(const OutlineDraw& outline, float texel, GlyphSpread& spread) {
    if (ToSdlColor(outline.color).a != 255) return false;
    auto whole = [texel](float distance, int& texels) {
        float t = std::fabs(distance) / texel;
        texels = static_cast<int>(std::lround(t));
        return std::fabs(t - static_cast<float>(texels)) < 1e-3f && texels <= GlyphAtlas::kMaxSpread;
    };
    return whole(outline.distance.x, spread.x) && whole(outline.distance.y, spread.y);
}

uint32_t Rgb(Color color) {
    SDL_Color c = ToSdlColor(color);
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

// The colour of the four corners of a character's quad, or else white.
uint32_t SharedRgb(const TextVertex* corners) {
    uint32_t rgb = Rgb(corners[0].color);
    for (int c = 1; c < kTextQuadCorners; ++c)
        if (Rgb(corners[c].color) != rgb) return GlyphAtlas::kWhite;
    return rgb;
}

TextVertex Lerp(const TextVertex& a, const TextVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.color + (b.color - a.color) * t};
}

// Where `p`, a point relative to the quad `box` as built, went when the
// effects turned `box` into `moved` (bilinearly), with the colour there.
TextVertex MapThrough(const TextVertex* box, const TextVertex* moved, Vec2 p) {
    float width = box[BottomRight].position.x - box[BottomLeft].position.x;
    float height = box[TopLeft].position.y - box[BottomLeft].position.y;
    float u = width > 0 ? (p.x - box[BottomLeft].position.x) / width : 0;
    float v = height > 0 ? (p.y - box[BottomLeft].position.y) / height : 0;
    return Lerp(Lerp(moved[BottomLeft], moved[BottomRight], u), Lerp(moved[TopLeft], moved[TopRight], u), v);
}

}  // namespace

TextDrawer::TextDrawer(GlyphAtlas& atlas) : atlas_(atlas) {}

TextDrawer::~TextDrawer() = default;

void TextDrawer::Draw(SDL_Renderer* renderer, const DrawCommand& text, const TextMeasurer& measurer) {
    if (!text.text || text.runs.empty()) return;
    SDL_Rect clip{};
    if (text.clipped) {
        clip = ToSdlClip(text.clip);
        if (clip.w <= 0 || clip.h <= 0) return;
    }
    BuildTextMesh(text, measurer, boxes_);
    mesh_ = boxes_;
    if (text.node) ApplyTextMeshEffects(*text.node, mesh_);
    CollectGlyphs(renderer, text);
    if (quads_.empty()) return;

    // The caller may have set this clip already; its own clip comes back after.
    SDL_Rect before{};
    SDL_RenderGetClipRect(renderer, &before);
    bool wasClipped = SDL_RenderIsClipEnabled(renderer);
    bool setClip = text.clipped && !(wasClipped && SDL_RectEquals(&before, &clip));
    if (setClip) SDL_RenderSetClipRect(renderer, &clip);
    float fade = TextFade(text);
    if (text.outline.on) {
        for (const GlyphQuad& quad : outlines_) Append(renderer, text, quad, {}, &text.outline.color, fade);
        Vec2 d = text.outline.distance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}})
            for (const GlyphQuad& quad : copied_) Append(renderer, text, quad, offset, &text.outline.color, fade);
    }
    for (const GlyphQuad& quad : quads_) Append(renderer, text, quad, {}, nullptr, fade);
    Flush(renderer);
    if (setClip) SDL_RenderSetClipRect(renderer, wasClipped ? &before : nullptr);
}

void TextDrawer::CollectGlyphs(SDL_Renderer* renderer, const DrawCommand& text) {
    quads_.clear();
    outlines_.clear();
    copied_.clear();
    const bool snap = IsTranslation(text.world);
    const float pixelScale = PixelScale(renderer);
    size_t k = 0;
    ForEachTextCharacter(text, [&](const TextRun& run, char32_t cp, float x, float) {
        const TextVertex* box = &boxes_[4 * k];
        const TextVertex* moved = &mesh_[4 * k];
        ++k;
        int pixels = static_cast<int>(std::lround(run.size * pixelScale));
        int raster = TtfFonts::RasterSize(pixels);
        // A texel is one of the renderer's pixels, unless the glyph had to
        // be rendered smaller.
        float texel = raster == pixels ? 1 / pixelScale : static_cast<float>(run.size) / static_cast<float>(raster);
        Vec2 offset = snap ? SnapOffset(text.world, {x, run.baseline}, pixelScale) : Vec2{};
        auto quadOf = [&](const AtlasGlyph& g, uint32_t rgb) {
            float left = x + g.left * texel, right = left + g.width * texel;
            float top = run.baseline + g.top * texel, bottom = top - g.height * texel;
            GlyphQuad quad{g.texture, {}, g.u0, g.v0, g.u1, g.v1, rgb != GlyphAtlas::kWhite};
            const Vec2 corners[kTextQuadCorners] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            for (int c = 0; c < kTextQuadCorners; ++c) {
                quad.corners[c] = MapThrough(box, moved, corners[c]);
                quad.corners[c].position += offset;
            }
            return quad;
        };
        GlyphSpread spread;
        const bool outlinePicture = text.outline.on && snap && OutlinePicture(text.outline, texel, spread);
        // An outline of four copies tints copies of the glyph itself: white.
        const uint32_t rgb = text.outline.on && !outlinePicture ? GlyphAtlas::kWhite : SharedRgb(moved);
        const AtlasGlyph& g = atlas_.Get(renderer, cp, raster, run.fontStyle, {}, rgb);
        if (!g.texture) return;
        quads_.push_back(quadOf(g, rgb));
        if (!text.outline.on) return;
        if (outlinePicture) {
            const uint32_t outlineRgb = Rgb(text.outline.color);
            if (const AtlasGlyph& o = atlas_.Get(renderer, cp, raster, run.fontStyle, spread, outlineRgb); o.texture)
                outlines_.push_back(quadOf(o, outlineRgb));
            return;
        }
        copied_.push_back(quads_.back());
    });
}

void TextDrawer::Append(SDL_Renderer* renderer, const DrawCommand& text, const GlyphQuad& quad, Vec2 offset,
                        const Color* color, float fade) {
    if (quad.texture != batchTexture_) {
        Flush(renderer);
        batchTexture_ = quad.texture;
    }
    const SDL_FPoint uv[kTextQuadCorners] = {{quad.u0, quad.v1}, {quad.u1, quad.v1}, {quad.u1, quad.v0},
                                             {quad.u0, quad.v0}};
    int first = static_cast<int>(vertices_.size());
    for (int c = 0; c < kTextQuadCorners; ++c) {
        Vec2 p = text.world.Apply(quad.corners[c].position + offset);
        Color tint = quad.corners[c].color;
        tint.a *= fade;
        SDL_Color drawn = ToSdlColor(color ? *color : tint);
        if (quad.inked) drawn.r = drawn.g = drawn.b = 255;
        vertices_.push_back({{p.x, Screen::kHeight - p.y}, drawn, uv[c]});
    }
    // Split along the bottom-right to top-left diagonal: SDL's software
    // renderer then sees an upright rectangle and copies it ten times
    // faster than it fills two triangles.
    for (int i : {BottomLeft, BottomRight, TopLeft, BottomRight, TopRight, TopLeft}) indices_.push_back(first + i);
}

void TextDrawer::Flush(SDL_Renderer* renderer) {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace tw
