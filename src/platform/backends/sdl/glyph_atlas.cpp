/*
 * Caches glyph pictures on large shared textures. A request looks up its key; on a miss the glyph
 * is rendered, its ink measured, a spot reserved, and the texels composed in a reused buffer and
 * uploaded. Cached entries point at their page, and the page counts the entries that still refer
 * to it. The frame counter dates each use, and a periodic sweep drops old entries, lowers those
 * counts and destroys pages that reach zero.
 */
#include "platform/backends/sdl/glyph_atlas.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace tw {

namespace {

// A glyph's margin holds its ink's colour, transparent, so filtering at a
// glyph's edge pulls in no other colour. A glyph's quad takes in one transparent texel around its ink, and one more
// is written around that, so filtering at the quad's edge never reads a
// texel that was not written: textures need no clearing.
constexpr int kQuadMargin = 1, kMargin = 2;

// Packs the fields into separate bit ranges: code point from bit 0, size from 32, style from 48,
// spread x from 52, spread y from 56. A value too wide for its range would run into the next one,
// so size must stay below 65536 and style below 16.
uint64_t KeyOf(char32_t cp, int rasterSize, FontStyle style, GlyphSpread spread) {
    return static_cast<uint64_t>(cp) | static_cast<uint64_t>(rasterSize) << 32 |
           static_cast<uint64_t>(style) << 48 | static_cast<uint64_t>(spread.x) << 52 |
           static_cast<uint64_t>(spread.y) << 56;
}

bool InSpreadRange(int v) { return v >= 0 && v <= GlyphAtlas::kMaxSpread; }

// Expects 32-bit texels with alpha in the top byte. The pitch is in bytes, so a quarter of it is
// the texels in a row.
uint32_t AlphaAt(const SDL_Surface& s, int x, int y) {
    return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x] >> 24;
}

struct InkBox {
    int x0, y0, x1, y1;  // inclusive
    bool Empty() const { return x1 < x0; }
};

InkBox InkOf(const SDL_Surface& s) {
    // Starts inside out, so the first texel with ink sets all four edges, and a surface without
    // ink keeps x1 at -1 and reads as empty.
    InkBox box{s.w, s.h, -1, -1};
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if (!(row[x] >> 24)) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}

}  // namespace

GlyphAtlas::~GlyphAtlas() { Clear(); }

const AtlasGlyph& GlyphAtlas::Get(SDL_Renderer* renderer, char32_t cp, int rasterSize, FontStyle style,
                                  GlyphSpread spread, uint32_t rgb) {
    static const AtlasGlyph nothing;
    // Must come before the key is built: a spread x of 16 would set bit 56 and look like a spread
    // y of 1.
    if (!InSpreadRange(spread.x) || !InSpreadRange(spread.y)) return nothing;
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
    // Clears the top byte, so colours that differ just there share an entry and Compose can OR the
    // alpha into empty bits.
    rgb &= kWhite;
    Key key{KeyOf(cp, rasterSize, style, spread), rgb};
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Render(cp, rasterSize, style, spread, rgb)).first;
    // Hits and misses are both dated, which is what keeps a glyph through the sweeps. The map does
    // not move its elements on insertion, so earlier returned references survive later misses.
    found->second.lastDrawn = frame_;
    return found->second.glyph;
}

GlyphAtlas::Entry GlyphAtlas::Render(char32_t cp, int rasterSize, FontStyle style, GlyphSpread spread,
                                     uint32_t rgb) {
    // Get stores whatever comes back, so a space or a failed glyph is remembered without a texture
    // and not rendered again at each draw.
    Entry entry;
    int penX = 0, baselineY = 0;
    SDL_Surface* surface = fonts_.Render(cp, rasterSize, style, penX, baselineY);
    if (!surface) return entry;
    SDL_LockSurface(surface);
    InkBox ink = InkOf(*surface);
    const int inkW = ink.x1 - ink.x0 + 1, inkH = ink.y1 - ink.y0 + 1;
    // Ink 10 wide with a spread of 2 takes 10 + 2 * (2 + 2) = 18 texels. The quad below leaves out
    // one at each side and is 16 wide.
    int w = inkW + 2 * (spread.x + kMargin), h = inkH + 2 * (spread.y + kMargin);
    int x = 0, y = 0;
    // Without ink the box is inverted and the sizes above mean nothing, so no spot is taken.
    Page* page = ink.Empty() ? nullptr : Place(w, h, x, y);
    if (page) {
        Compose(*surface, ink.x0, ink.y0, inkW, inkH, spread, rgb, w, h);
        SDL_Rect rect{x, y, w, h};
        SDL_UpdateTexture(page->texture, &rect, upload_.data(), w * 4);
        // Each entry with a page counts once in `live`; Sweep takes it off again when it erases
        // the entry.
        ++page->live;
        ++page->placed;
        entry.page = page;
        const float size = kPageSize;
        const int inset = kMargin - kQuadMargin, quadW = w - 2 * inset, quadH = h - 2 * inset;
        AtlasGlyph& g = entry.glyph;
        g.texture = page->texture;
        g.u0 = (x + inset) / size, g.v0 = (y + inset) / size;
        g.u1 = (x + inset + quadW) / size, g.v1 = (y + inset + quadH) / size;
        // With no spread, ink starting at column 5 and the pen at 3, left is 5 - 0 - 1 - 3 = 1.
        // For top the row is subtracted from the baseline because surface rows run down while
        // glyph coordinates run up.
        g.left = static_cast<float>(ink.x0 - spread.x - kQuadMargin - penX);
        g.top = static_cast<float>(baselineY - (ink.y0 - spread.y - kQuadMargin));
        g.width = static_cast<float>(quadW);
        g.height = static_cast<float>(quadH);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return entry;
}

void GlyphAtlas::Compose(const SDL_Surface& surface, int inkX0, int inkY0, int inkW, int inkH, GlyphSpread spread,
                         uint32_t rgb, int w, int h) {
    upload_.assign(static_cast<size_t>(w) * h, rgb);
    const int originX = kMargin + spread.x, originY = kMargin + spread.y;  // where the ink's corner goes
    // A plain glyph needs its own path: four copies on the same spot would thicken soft edges,
    // turning an alpha of 128 into 239.
    if (spread.x == 0 && spread.y == 0) {
        for (int row = 0; row < inkH; ++row)
            for (int col = 0; col < inkW; ++col)
                upload_[(row + originY) * w + col + originX] = AlphaAt(surface, col + inkX0, row + inkY0) << 24 | rgb;
        return;
    }
    // Each texel is left uncovered by the four copies together as often as
    // by each one in turn: 1 - (1 - a1)(1 - a2)(1 - a3)(1 - a4).
    const int dx[4] = {spread.x, spread.x, -spread.x, -spread.x}, dy[4] = {spread.y, -spread.y, spread.y, -spread.y};
    for (int row = 0; row < inkH + 2 * spread.y; ++row)
        for (int col = 0; col < inkW + 2 * spread.x; ++col) {
            float uncovered = 1;
            for (int k = 0; k < 4; ++k) {
                // Finds the ink texel that copy k puts here. With a spread x of 2, column 0 maps
                // to -4 for a copy moved right, which is skipped as clear, and to 0 for one moved
                // left.
                int sx = col - spread.x - dx[k], sy = row - spread.y - dy[k];
                if (sx < 0 || sy < 0 || sx >= inkW || sy >= inkH) continue;
                uncovered *= 1 - static_cast<float>(AlphaAt(surface, sx + inkX0, sy + inkY0)) / 255.f;
            }
            // Two copies with alpha 128 leave about 0.248 uncovered, which gives 192. Adding 0.5
            // rounds to the nearest value.
            auto alpha = static_cast<uint32_t>((1 - uncovered) * 255.f + 0.5f);
            upload_[(row + kMargin) * w + col + kMargin] = alpha << 24 | rgb;
        }
}

GlyphAtlas::Page* GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // Without this test an oversized glyph would add a new page and still not fit on it.
    if (w > kPageSize || h > kPageSize) return nullptr;
    // Just the last page is tried, so gaps left on earlier pages stay unused until the whole page
    // is freed.
    if (!pages_.empty() && PlaceOn(*pages_.back(), w, h, x, y)) return pages_.back().get();
    Page* page = NewPage();
    return page && PlaceOn(*page, w, h, x, y) ? page : nullptr;
}

// Shelves: rows of glyphs, each as tall as its first glyph. A glyph goes on
// the lowest shelf it fits, else on a new shelf.
bool GlyphAtlas::PlaceOn(Page& page, int w, int h, int& x, int& y) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (h <= shelf.height && shelf.x + w <= kPageSize && (!best || shelf.height < best->height)) best = &shelf;
    if (!best) {
        if (page.nextShelfY + h > kPageSize) return false;
        page.shelves.push_back({page.nextShelfY, h, 0});
        page.nextShelfY += h;
        // Taken after the push, which may move the shelves in memory.
        best = &page.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

GlyphAtlas::Page* GlyphAtlas::NewPage() {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!texture) {
        Log::Error(std::string("cannot make a texture for text: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto page = std::make_unique<Page>();
    page->texture = texture;
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

void GlyphAtlas::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery == 0) Sweep();
}

void GlyphAtlas::Sweep() {
    auto forgetIf = [this](auto stale) {
        for (auto it = glyphs_.begin(); it != glyphs_.end();) {
            if (!stale(it->second)) {
                ++it;
                continue;
            }
            if (it->second.page) --it->second.page->live;
            it = glyphs_.erase(it);
        }
    };
    // A glyph last drawn in frame 100 survives the sweep at 660, being 560 frames old, and goes at
    // 720.
    forgetIf([this](const Entry& e) { return frame_ - e.lastDrawn > kFramesKept; });
    // Full pages (all but the filling one) with under a quarter left.
    forgetIf([this](const Entry& e) {
        // With 100 glyphs placed, 24 left qualifies and 25 does not. The count falls as entries
        // go, so a page that qualifies at the start of this pass loses all its glyphs in it.
        return e.page && e.page != pages_.back().get() && e.page->live * 4 < e.page->placed;
    });
    FreeEmptyPages();
}

void GlyphAtlas::FreeEmptyPages() {
    // After an erase the next page moves into slot i, so i stays. Pages are held by pointer, so
    // entries on the others remain valid. If the last page goes, the one before it takes new
    // glyphs again.
    for (size_t i = 0; i < pages_.size();) {
        if (pages_[i]->live > 0) {
            ++i;
            continue;
        }
        SDL_DestroyTexture(pages_[i]->texture);
        pages_.erase(pages_.begin() + static_cast<long>(i));
    }
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    for (auto& page : pages_) SDL_DestroyTexture(page->texture);
    pages_.clear();
    renderer_ = nullptr;
}

}  // namespace tw
