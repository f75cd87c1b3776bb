/*
 * Holds the one measurer that labels share and a counter that rises with each Install, and
 * supplies fixed metrics when none is installed.
 */
#include "platform/text/text_measurer.h"

#include "platform/text/unicode.h"

namespace tw {

namespace {
const TextMeasurer* installed = nullptr;
unsigned generation = 0;
}  // namespace

void TextMeasurer::Install(const TextMeasurer* measurer) {
    installed = measurer;
    ++generation;
}

const TextMeasurer& TextMeasurer::Current() {
    static const DefaultTextMeasurer fallback;
    // The installed object is borrowed; `fallback` lives to the program's end.
    return installed ? *installed : fallback;
}

unsigned TextMeasurer::Generation() { return generation; }

float DefaultTextMeasurer::Advance(std::string_view text, int size, FontStyle) const {
    float ems = 0;
    // DecodeUtf8 moves `pos` on. One wide and one narrow character at size 20 give 1.55 * 20 = 31.
    for (size_t pos = 0; pos < text.size();)
        ems += IsWide(DecodeUtf8(text, pos)) ? kWideAdvance : kNarrowAdvance;
    return ems * static_cast<float>(size);
}

float DefaultTextMeasurer::LineHeight(int size, FontStyle) const {
    return kLineHeight * static_cast<float>(size);
}

float DefaultTextMeasurer::Ascent(int size, FontStyle) const {
    return kAscent * static_cast<float>(size);
}

}  // namespace tw
