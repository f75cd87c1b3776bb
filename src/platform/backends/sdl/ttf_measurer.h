// TtfMeasurer: the text measurer of the SDL backend, with the metrics of
// the game's real font (see TtfFonts). Install it with
// TextMeasurer::Install while its fonts are open.
#pragma once

#include "platform/backends/sdl/ttf_fonts.h"
#include "platform/text/text_measurer.h"

namespace tw {

class TtfMeasurer : public TextMeasurer {
public:
    explicit TtfMeasurer(TtfFonts& fonts) : fonts_(&fonts) {}

    // The sum of the code points' advances (no kerning: layout adds up
    // characters one by one).
    float Advance(std::string_view text, int size, FontStyle style) const override;
    // The font's line skip.
    float LineHeight(int size, FontStyle style) const override;
    // The font's ascent.
    float Ascent(int size, FontStyle style) const override;

private:
    TtfFonts* fonts_;  // its caches fill as it measures
};

}  // namespace tw
