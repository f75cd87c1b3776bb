/*
 * Answers layout's measuring calls from the TtfFonts it was given, so widths and line metrics come
 * from the same font object.
 */
#include "platform/backends/sdl/ttf_measurer.h"

#include "platform/text/unicode.h"

namespace tw {

float TtfMeasurer::Advance(std::string_view text, int size, FontStyle style) const {
    float sum = 0;
    // DecodeUtf8 moves `pos` past what it read, which ends the loop.
    for (size_t pos = 0; pos < text.size();) sum += fonts_->Advance(DecodeUtf8(text, pos), size, style);
    return sum;
}

float TtfMeasurer::LineHeight(int size, FontStyle style) const { return fonts_->Line(size, style).lineSkip; }

float TtfMeasurer::Ascent(int size, FontStyle style) const { return fonts_->Line(size, style).ascent; }

}  // namespace tw
