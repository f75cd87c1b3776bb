// Text layout: a label's text broken into lines and runs of one style,
// placed in the label's rectangle.
//
// Lines break at "\n" and, when wrapping, where the next character would
// cross the rectangle's right edge: English between words (a word longer
// than the line breaks between characters), Chinese and Japanese between
// any two characters, except that closing punctuation (，。、」）！？) stays
// with the character before it and opening punctuation (「（) with the one
// after. Spaces at a wrap vanish. Lines are spaced by the tallest
// character's line height times lineSpacing. With vertical truncation the
// lines that do not fit whole are dropped. Best fit picks the largest font
// size from minSize to maxSize at which the whole text fits the rectangle
// (minSize when none does); <size> tags keep their own size.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_measurer.h"
#include "platform/ui/alignment.h"

namespace tw {

enum class HorizontalOverflow : int { Wrap, Overflow };
enum class VerticalOverflow : int { Truncate, Overflow };

// What a label's text is laid out with, beyond the text and the rectangle.
struct TextSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1;  // 1: the font's own line height
    bool richText = true;
    bool operator==(const TextSettings&) const = default;
};

// Characters of one line with the same size, style and colour. Positions
// are in the label's local units (those of its rectangle).
struct TextRun {
    uint32_t begin = 0, length = 0;  // bytes of TextLayout::source.text
    float x = 0;                     // left edge
    float baseline = 0;
    float width = 0;
    int size = 0;
    FontStyle fontStyle = FontStyle::Normal;
    bool ownColor = false;           // `color` from a tag; else the label's colour
    Color color;
    uint32_t line = 0;
    uint32_t firstCharacter = 0;     // visible characters before the run
    uint32_t characterCount = 0;
    uint32_t sourceIndex = 0;        // its first entry of TextLayout::source.chars
};

struct TextLine {
    float x = 0, baseline = 0;       // the line's left edge and baseline
    float width = 0, height = 0;     // trailing spaces left out of the width
    uint32_t firstRun = 0, runCount = 0;
};

struct TextLayout {
    StyledText source;
    std::vector<float> advances;     // per entry of source.chars
    std::vector<TextLine> lines;     // the lines shown, top first
    std::vector<TextRun> runs;       // line by line, left to right
    int fontSize = 0;                // the size used: fontSize, or best fit's pick
    bool truncated = false;          // lines were dropped to fit

    std::string_view TextOf(const TextRun& run) const {
        return std::string_view(source.text).substr(run.begin, run.length);
    }
    std::span<const TextRun> RunsOf(const TextLine& line) const {
        return std::span<const TextRun>(runs).subspan(line.firstRun, line.runCount);
    }
    // The characters a typewriter reveals: the shown text's, line breaks
    // not counted, spaces counted.
    uint32_t CharacterCount() const { return source.VisibleCount(); }
};

// Lays `text` out in `rect` (local units, y up) into `out`, reusing its
// buffers. Never fails: bad bytes show as U+FFFD, bad tags as text.
void LayOutText(std::string_view text, const TextSettings& settings, Rect rect,
                const TextMeasurer& measurer, TextLayout& out);

// The runs that show the first `count` characters of the layout (all of
// them when count is negative), at the places they have in the full
// layout, so revealing text never moves it between lines.
void VisibleRuns(const TextLayout& layout, int count, std::vector<TextRun>& out);

// How many characters show when the line that holds character `character`
// (counted as visibleCharacters counts) shows whole, with the lines above
// it: a typewriter that reveals whole lines. All of them from the last
// line on.
uint32_t CharactersThroughLineOf(const TextLayout& layout, uint32_t character);

// The number of characters of `text` that a typewriter reveals (see
// TextLayout::CharacterCount), tags left out when richText.
uint32_t CountVisibleCharacters(std::string_view text, bool richText);

}  // namespace tw
