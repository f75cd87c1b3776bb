// GlyphAtlas: glyph pictures of the game's font, each rendered once per
// (code point, raster size, style) and packed into large textures of the
// renderer, so a label's glyphs draw in one call.
//
// A picture is kept in the colour it is drawn in (white unless asked), so
// drawing it needs no tint: SDL's software renderer blends an untinted
// picture several times faster, skipping its clear texels.
//
// An outline's picture is kept the same way: the glyph's ink spread to
// (±x, ±y) whole texels, its coverage what four copies of the glyph drawn
// over each other in one opaque colour cover, so an outlined label draws
// its outline as one glyph picture instead of four.
//
// A glyph not drawn for kFramesKept frames is forgotten (looked for every
// kSweepEvery frames); a texture whose glyphs are all forgotten is freed,
// and a full one that is mostly forgotten (under a quarter of the glyphs
// it took are left) is freed with its last glyphs, which are rendered again
// when next drawn. So a still screen renders nothing and allocates nothing,
// and a finished level's glyphs go away.
//
// The textures belong to the renderer they were made for: drawing with
// another renderer starts afresh, and Clear() (or destroying the atlas)
// must come before that renderer is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/ttf_fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

// How far an outline's picture spreads the glyph, in whole texels across
// and up (0 to kMaxSpread each); {0, 0} is the glyph itself.
struct GlyphSpread {
    int x = 0, y = 0;
};

struct AtlasGlyph {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (a space)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // its part of the texture, 0..1, v down
    // The picture's rectangle in raster pixels, from the pen on the
    // baseline, y up.
    float left = 0, top = 0, width = 0, height = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr uint64_t kFramesKept = 600;
    static constexpr uint64_t kSweepEvery = 60;  // frames between looks for stale glyphs
    static constexpr int kMaxSpread = 15;

    explicit GlyphAtlas(TtfFonts& fonts) : fonts_(fonts) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    static constexpr uint32_t kWhite = 0xFFFFFF;

    // The glyph, rendered into a texture of `renderer` on first use, its
    // ink in `rgb` (0xRRGGBB). Valid until the next EndFrame or Clear. With
    // a spread, the glyph's outline picture (a spread beyond kMaxSpread
    // draws nothing).
    const AtlasGlyph& Get(SDL_Renderer* renderer, char32_t cp, int rasterSize, FontStyle style,
                          GlyphSpread spread = {}, uint32_t rgb = kWhite);
    // Counts the frame; now and then forgets stale glyphs.
    void EndFrame();
    // Forgets every glyph and frees every texture.
    void Clear();

    size_t GlyphCount() const { return glyphs_.size(); }
    size_t PageCount() const { return pages_.size(); }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        uint32_t live = 0;    // glyphs on it that are remembered
        uint32_t placed = 0;  // glyphs ever put on it
    };
    struct Entry {
        AtlasGlyph glyph;
        Page* page = nullptr;
        uint64_t lastDrawn = 0;
    };

    struct Key {
        uint64_t glyph;
        uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<uint64_t>()(key.glyph ^ uint64_t{key.rgb} << 8); }
    };

    Entry Render(char32_t cp, int rasterSize, FontStyle style, GlyphSpread spread, uint32_t rgb);
    // Fills upload_ with the w x h texels of the ink of `surface` (its box
    // from inkX0, inkY0, inkW x inkH) in `rgb`, spread, inside its margin.
    void Compose(const SDL_Surface& surface, int inkX0, int inkY0, int inkW, int inkH, GlyphSpread spread,
                 uint32_t rgb, int w, int h);
    // A free spot of w x h texels: the page and its top-left corner.
    Page* Place(int w, int h, int& x, int& y);
    static bool PlaceOn(Page& page, int w, int h, int& x, int& y);
    Page* NewPage();
    // Forgets stale glyphs, then the rest of the mostly forgotten pages.
    void Sweep();
    void FreeEmptyPages();

    TtfFonts& fonts_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::unique_ptr<Page>> pages_;  // the last one is filling
    std::unordered_map<Key, Entry, KeyHash> glyphs_;
    std::vector<uint32_t> upload_;  // one glyph's texels with their margin
    uint64_t frame_ = 0;
};

}  // namespace tw
