/*
 * Opens the regular face and an optional bold one at the pixel sizes asked for, and gives
 * advances, line metrics, coverage and glyph pictures from them. These all go through Font, which
 * keeps a limited number of open fonts and closes the least recently used. Advances and line
 * metrics are measured once at kMeasuringSize and scaled from there. A pointer from Font may be
 * closed by a later Font call, so it should not be held.
 */
#include "platform/backends/sdl/ttf_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace tw {

namespace {

// The style is read as bits: 1 is bold, 2 is italic, 3 is both.
bool IsBold(FontStyle style) { return static_cast<int>(style) & 1; }
bool IsItalic(FontStyle style) { return static_cast<int>(style) & 2; }

// What SDL_ttf adds to a face: the slant, and the synthetic bold when the
// face itself is not bold.
int TtfStyle(FontStyle style, bool boldFace) {
    return (IsBold(style) && !boldFace ? TTF_STYLE_BOLD : 0) | (IsItalic(style) ? TTF_STYLE_ITALIC : 0);
}

// From the measuring size's pixels to canvas units at `size`.
float FromMeasuringSize(int size) { return static_cast<float>(size) / static_cast<float>(TtfFonts::kMeasuringSize); }

}  // namespace

TtfFonts::~TtfFonts() { Close(); }

bool TtfFonts::Open(const FontFaces& faces, std::string& error) {
    Close();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    faces_ = faces;
    // Each face is opened once here, so an unreadable file fails in Open and not at the first
    // glyph; the null entry stands for no bold face.
    for (const FontFace* face : {&faces.regular, faces.bold ? &*faces.bold : nullptr}) {
        if (!face || Font(kMeasuringSize, face == &faces.regular ? FontStyle::Normal : FontStyle::Bold)) continue;
        error = "cannot open the font " + face->file + " (face " + std::to_string(face->index) + "): " + TTF_GetError();
        Close();
        return false;
    }
    return true;
}

const FontFace& TtfFonts::FaceOf(FontStyle style) const {
    return IsBold(style) && faces_.bold ? *faces_.bold : faces_.regular;
}

void TtfFonts::Close() {
    for (OpenFont& f : open_) TTF_CloseFont(f.font);
    open_.clear();
    // Cached measurements belong to the old faces and would be served for the next font if they
    // stayed.
    advances_.clear();
    for (LineMetrics& m : lines_) m = {};
    faces_ = {};
}

int TtfFonts::RasterSize(int pixels) { return std::clamp(pixels, 1, kLargestRasterSize); }

uint32_t TtfFonts::SizeKey(int rasterSize, FontStyle style) {
    // The style takes the low two bits: size 20 with style 3 gives 20 * 4 + 3 = 83.
    return static_cast<uint32_t>(rasterSize) << 2 | static_cast<uint32_t>(style);
}

TTF_Font* TtfFonts::Font(int rasterSize, FontStyle style) {
    const FontFace& face = FaceOf(style);
    if (face.file.empty()) return nullptr;
    uint32_t key = SizeKey(rasterSize, style);
    for (OpenFont& f : open_)
        if (f.key == key) {
            f.lastUse = ++uses_;
            return f.font;
        }
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), rasterSize, face.index);
    if (!font) return nullptr;
    // FaceOf returns a reference into faces_, so the address tells whether a bold face was picked;
    // without one, bold is synthesised on the regular face.
    TTF_SetFontStyle(font, TtfStyle(style, &face != &faces_.regular));
    // Light hinting keeps the glyphs' widths true to the font, so they
    // match advances measured at another size.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Room is made only after the new font has opened, so a failed open evicts nothing.
    if (open_.size() >= kOpenFontsKept) {
        auto oldest = std::min_element(open_.begin(), open_.end(),
                                       [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        open_.erase(oldest);
    }
    open_.push_back({font, key, ++uses_});
    return font;
}

float TtfFonts::Advance(char32_t cp, int size, FontStyle style) {
    // The style sits above the 32 bits of the character, so two pairs cannot share a key.
    uint64_t key = static_cast<uint64_t>(cp) | static_cast<uint64_t>(style) << 32;
    auto found = advances_.find(key);
    if (found == advances_.end()) {
        int advance = 0;
        TTF_Font* font = Font(kMeasuringSize, style);
        // A character that cannot be measured is cached with an advance of 0.
        if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
        found = advances_.emplace(key, static_cast<float>(advance)).first;
    }
    // An advance of 30 comes out as 15 at half the measuring size.
    return found->second * FromMeasuringSize(size);
}

TtfFonts::LineMetrics TtfFonts::Line(int size, FontStyle style) {
    LineMetrics& m = lines_[static_cast<int>(style)];
    if (!m.measured) {
        if (TTF_Font* font = Font(kMeasuringSize, style)) {
            m.ascent = static_cast<float>(TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number below the baseline; here it is kept
            // positive.
            m.descent = static_cast<float>(-TTF_FontDescent(font));
            m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
        }
        // Set even when no font was had, so the zeros stay until Close resets them.
        m.measured = true;
    }
    float scale = FromMeasuringSize(size);
    return {m.ascent * scale, m.descent * scale, m.lineSkip * scale, true};
}

bool TtfFonts::Provides(char32_t cp, FontStyle style) {
    TTF_Font* font = Font(kMeasuringSize, style);
    return font && TTF_GlyphIsProvided32(font, cp) != 0;
}

// Gives a white picture that the caller must free, or null on failure; penX and baselineY are left
// untouched when the font or the metrics cannot be had.
SDL_Surface* TtfFonts::Render(char32_t cp, int rasterSize, FontStyle style, int& penX, int& baselineY) {
    TTF_Font* font = Font(RasterSize(rasterSize), style);
    int minX = 0, maxY = 0;
    if (!font || TTF_GlyphMetrics32(font, cp, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return nullptr;
    // SDL_ttf starts a glyph's picture at the left of its ink or of its
    // pen, whichever is further left, and at the font's ascent or the
    // glyph's top, whichever is higher.
    penX = std::max(0, -minX);
    // With an ascent of 20, a glyph 23 high above the baseline moves the baseline down to 23.
    baselineY = std::max(TTF_FontAscent(font), maxY);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        // A failed conversion leaves null here, and the first surface is already freed.
        surface = converted;
    }
    return surface;
}

}  // namespace tw
