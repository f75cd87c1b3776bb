// TextMeasurer: the font metrics that text layout works with. The window
// and the headless screen measure with the real font, so a headless shot
// matches the window; unit tests use the default measurer, whose fixed
// metrics make layouts exact and the same on every machine.
#pragma once

#include <string_view>

namespace tw {

// Values 0..3 are the bold and italic bits: Bold 1, Italic 2.
enum class FontStyle : int { Normal, Bold, Italic, BoldAndItalic };

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance width, in canvas units, of `text` (valid UTF-8, one line,
    // no tags) at font size `size`.
    virtual float Advance(std::string_view text, int size, FontStyle style) const = 0;
    // The distance from one line's top to the next line's top at line
    // spacing 1.
    virtual float LineHeight(int size, FontStyle style) const = 0;
    // The distance from a line's top down to its baseline.
    virtual float Ascent(int size, FontStyle style) const = 0;

    // Makes `measurer` the one labels use (null: the default one). The
    // caller keeps it alive while installed. Every label lays its text out
    // again afterwards, so call it again when the font changes.
    static void Install(const TextMeasurer* measurer);
    static const TextMeasurer& Current();
    // Changes with every Install, so cached layouts know they are stale.
    static unsigned Generation();
};

// Fixed metrics (no font needed), in ems (1 em = the font size): wide East
// Asian characters (CJK ideographs, kana, Hangul, CJK punctuation,
// fullwidth forms) 1.0 em, every other character 0.55 em, whatever the
// style; line height 1.2 em with the baseline 1.0 em below the line's top.
class DefaultTextMeasurer : public TextMeasurer {
public:
    static constexpr float kWideAdvance = 1.0f, kNarrowAdvance = 0.55f;
    static constexpr float kLineHeight = 1.2f, kAscent = 1.0f;

    float Advance(std::string_view text, int size, FontStyle style) const override;
    float LineHeight(int size, FontStyle style) const override;
    float Ascent(int size, FontStyle style) const override;
};

}  // namespace tw
