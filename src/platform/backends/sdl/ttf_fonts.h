// TtfFonts: the game's font face at every size and style text asks for,
// through SDL_ttf. A font is opened for each (pixel size, style) on first
// use, and only the most recently used few stay open. Bold text uses the
// family's bold face when there is one, else SDL_ttf's synthetic bold;
// italic is always SDL_ttf's slant.
//
// Text is measured at one large size and scaled: advances and line metrics
// are the font's own proportions at every size (no hinting rounds them), so
// a layout is the same whatever size a window draws it at, and each code
// point is looked up in the font once per style. Glyphs are rendered at the
// pixel size they are drawn at, light hinting keeping their widths true to
// those proportions; sizes above kLargestRasterSize are rendered at that
// size and scaled up, so a huge font size costs no huge glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/font_finder.h"
#include "platform/text/text_measurer.h"

struct SDL_Surface;
struct _TTF_Font;

namespace tw {

class TtfFonts {
public:
    static constexpr int kLargestRasterSize = 256;
    static constexpr int kMeasuringSize = kLargestRasterSize;
    static constexpr size_t kOpenFontsKept = 16;

    struct LineMetrics {
        float ascent = 0;    // baseline below the line's top
        float descent = 0;   // lowest point below the baseline, as a positive distance
        float lineSkip = 0;  // one line's top to the next's
        bool measured = false;  // (in the cache)
    };

    TtfFonts() = default;
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // Opens `faces` (closing the ones before). False, with the file and
    // SDL_ttf's reason in `error`, when a face cannot be read as a font.
    bool Open(const FontFaces& faces, std::string& error);
    void Close();

    // The pixel size glyphs wanted at `pixels` are rendered at.
    static int RasterSize(int pixels);

    // The advance of `cp` at `size` (canvas units); 0 when the font cannot
    // be used.
    float Advance(char32_t cp, int size, FontStyle style);
    // The line metrics at `size` (canvas units).
    LineMetrics Line(int size, FontStyle style);
    // Whether the face of `style` has a glyph of its own for `cp` (else
    // SDL_ttf draws the face's missing-glyph box).
    bool Provides(char32_t cp, FontStyle style = FontStyle::Normal);
    // Whether bold text is drawn with a bold face of its own.
    bool HasBoldFace() const { return faces_.bold.has_value(); }

    // The glyph of `cp` at raster size `rasterSize`, white on transparent
    // (ARGB8888; the caller frees it), with the pen's start and the baseline
    // in its pixels. Null when SDL_ttf cannot render it.
    SDL_Surface* Render(char32_t cp, int rasterSize, FontStyle style, int& penX, int& baselineY);

    size_t OpenFontCount() const { return open_.size(); }

private:
    struct OpenFont {
        _TTF_Font* font;
        uint32_t key;
        uint64_t lastUse;
    };
    _TTF_Font* Font(int rasterSize, FontStyle style);
    static uint32_t SizeKey(int rasterSize, FontStyle style);

    // The face `style` is drawn with.
    const FontFace& FaceOf(FontStyle style) const;

    FontFaces faces_;
    std::vector<OpenFont> open_;
    uint64_t uses_ = 0;
    // At the measuring size: advances by (cp, style), lines by style.
    std::unordered_map<uint64_t, float> advances_;
    LineMetrics lines_[4];
};

}  // namespace tw
