#include "platform/backends/sdl/glyph_atlas.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace tw {

namespace {

// Transparent white: what a glyph's margin holds, so filtering at a glyph's
// edge pulls in no other colour.
constexpr uint32_t kClear = 0x00FFFFFF;
// A glyph's quad takes in one transparent texel around its ink, and one more
// is written around that, so filtering at the quad's edge never reads a
// texel that was not written: textures need no clearing.
constexpr int kQuadMargin = 1, kMargin = 2;

uint64_t KeyOf(char32_t cp, int rasterSize, FontStyle style) {
    return static_cast<uint64_t>(cp) | static_cast<uint64_t>(rasterSize) << 32 |
           static_cast<uint64_t>(style) << 48;
}

struct InkBox {
    int x0, y0, x1, y1;  // inclusive
    bool Empty() const { return x1 < x0; }
};

InkBox InkOf(const SDL_Surface& s) {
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

const AtlasGlyph& GlyphAtlas::Get(SDL_Renderer* renderer, char32_t cp, int rasterSize, FontStyle style) {
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
    uint64_t key = KeyOf(cp, rasterSize, style);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Render(cp, rasterSize, style)).first;
    found->second.lastDrawn = frame_;
    return found->second.glyph;
}

GlyphAtlas::Entry GlyphAtlas::Render(char32_t cp, int rasterSize, FontStyle style) {
    Entry entry;
    int penX = 0, baselineY = 0;
    SDL_Surface* surface = fonts_.Render(cp, rasterSize, style, penX, baselineY);
    if (!surface) return entry;
    SDL_LockSurface(surface);
    InkBox ink = InkOf(*surface);
    int w = ink.x1 - ink.x0 + 1 + 2 * kMargin, h = ink.y1 - ink.y0 + 1 + 2 * kMargin;
    int x = 0, y = 0;
    Page* page = ink.Empty() ? nullptr : Place(w, h, x, y);
    if (page) {
        upload_.assign(static_cast<size_t>(w) * h, kClear);
        for (int row = ink.y0; row <= ink.y1; ++row) {
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                 row * surface->pitch);
            std::copy(from + ink.x0, from + ink.x1 + 1,
                      upload_.begin() + (row - ink.y0 + kMargin) * w + kMargin);
        }
        SDL_Rect rect{x, y, w, h};
        SDL_UpdateTexture(page->texture, &rect, upload_.data(), w * 4);
        ++page->live;
        ++page->placed;
        entry.page = page;
        const float size = kPageSize;
        const int inset = kMargin - kQuadMargin, quadW = w - 2 * inset, quadH = h - 2 * inset;
        AtlasGlyph& g = entry.glyph;
        g.texture = page->texture;
        g.u0 = (x + inset) / size, g.v0 = (y + inset) / size;
        g.u1 = (x + inset + quadW) / size, g.v1 = (y + inset + quadH) / size;
        g.left = static_cast<float>(ink.x0 - kQuadMargin - penX);
        g.top = static_cast<float>(baselineY - (ink.y0 - kQuadMargin));
        g.width = static_cast<float>(quadW);
        g.height = static_cast<float>(quadH);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return entry;
}

GlyphAtlas::Page* GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > kPageSize || h > kPageSize) return nullptr;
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
    forgetIf([this](const Entry& e) { return frame_ - e.lastDrawn > kFramesKept; });
    // Full pages (all but the filling one) with under a quarter left.
    forgetIf([this](const Entry& e) {
        return e.page && e.page != pages_.back().get() && e.page->live * 4 < e.page->placed;
    });
    FreeEmptyPages();
}

void GlyphAtlas::FreeEmptyPages() {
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
