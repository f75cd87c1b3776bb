/*
 * Turns a label's text into lines and runs placed in a rectangle. LayOutText parses the text into
 * styled characters, then ShapeAt measures them, breaks them into spans and gives each line its
 * metrics, and Place turns the spans into positions. Best fit repeats the ShapeAt step at several
 * sizes, each trial overwriting out.advances and the shared Shape, so the trial that Place reads
 * must be the one at the chosen size. The queries at the end work on a finished layout and do not
 * measure again.
 */
#include "platform/text/text_layout.h"

#include <algorithm>

#include "platform/text/unicode.h"

namespace tw {

namespace {

// Rounding slack when comparing widths and heights with the rectangle.
constexpr float kSlack = 1e-3f;

// One line before placing: characters [begin, end) are shown (trailing
// spaces left out); the next line starts at `next`.
struct LineSpan {
    // Indices into source.chars, not byte offsets. The characters from `end` to `next` (trimmed
    // spaces, a line break) belong to no run.
    uint32_t begin, end, next;
    float width;
};

// Both count from the line's top: `ascent` down to the baseline, `height` down to the next line's
// top at spacing 1.
struct LineMetrics {
    float height, ascent;
};

// What one trial at a font size produced. Reused from layout to layout:
// text is laid out on the main thread only.
struct Shape {
    // The three vectors run in parallel, one entry per line. `size` is the font size they were
    // shaped at, which LayOutText compares with the size it wants.
    std::vector<LineSpan> lines;
    std::vector<LineMetrics> metrics;
    std::vector<float> tops;  // each line's top below the first line's top
    int size = 0;

    // Height of the first `count` lines.
    float Height(size_t count) const {
        return count == 0 ? 0 : tops[count - 1] + metrics[count - 1].height;
    }
};

// A style size of 0 means the style has none of its own and follows the base size, which changes
// with every best-fit trial.
int SizeOf(const TextStyle& style, int baseSize) { return style.size ? style.size : baseSize; }

void Measure(const StyledText& t, int baseSize, const TextMeasurer& m, std::vector<float>& advances) {
    advances.resize(t.chars.size());
    std::string_view text(t.text);
    for (size_t i = 0; i < t.chars.size(); ++i) {
        const StyledChar& c = t.chars[i];
        const TextStyle& style = t.styles[c.style];
        // Each character is measured alone, so a line's width is a plain sum of advances. An entry
        // without bytes in the text gets width 0 and is not measured.
        advances[i] = c.length ? m.Advance(text.substr(c.begin, c.length), SizeOf(style, baseSize),
                                           style.fontStyle)
                               : 0;
    }
}

// The order of the tests matters. A space never starts a line, so a break falls after the last
// space of a group, and after a space even closing punctuation may start a line. Without spaces,
// one wide neighbour is enough unless punctuation forbids it.
bool MayBreakBefore(char32_t previous, char32_t current) {
    if (IsBreakingSpace(current)) return false;
    if (IsBreakingSpace(previous)) return true;
    if (IsClosingPunctuation(current) || IsOpeningPunctuation(previous)) return false;
    return IsWide(previous) || IsWide(current);
}

float Sum(const std::vector<float>& advances, uint32_t begin, uint32_t end) {
    float sum = 0;
    for (uint32_t i = begin; i < end; ++i) sum += advances[i];
    return sum;
}

// Greedy: each line takes characters until the next one would cross
// maxWidth, then breaks at the last place it may, or before that character
// when there is none. Every line takes at least one character.
void BreakLines(const StyledText& t, const std::vector<float>& advances, bool wrap, float maxWidth,
                std::vector<LineSpan>& lines) {
    lines.clear();
    const std::vector<StyledChar>& c = t.chars;
    const auto n = static_cast<uint32_t>(c.size());
    // Empty text has no lines; without this return the loop below would add one empty line.
    if (n == 0) return;
    // `start` may equal n so that a final line break opens an empty last line: "a\n" gives the
    // spans [0, 1) and [2, 2).
    for (uint32_t start = 0; start <= n;) {
        uint32_t i = start, breakAt = start;
        float width = 0;
        for (; i < n && c[i].cp != U'\n'; ++i) {
            // Noted before the width test, so the character that crosses the edge can itself start
            // the next line. `breakAt` equal to `start` means no place was found yet.
            if (i > start && MayBreakBefore(c[i - 1].cp, c[i].cp)) breakAt = i;
            bool crosses = width + advances[i] > maxWidth + kSlack;
            // Spaces may hang over the edge, since they are trimmed below. The test i > start
            // gives even a too narrow rectangle one character per line, which keeps the loop
            // moving.
            if (wrap && i > start && !IsBreakingSpace(c[i].cp) && crosses) break;
            width += advances[i];
        }
        bool wrapped = i < n && c[i].cp != U'\n';
        // With 5.5 per character and a width of 30, "abc def" crosses at "e" (33), so the next
        // line starts at "d", index 4, and this one ends at 3 after trimming. Without a wrap, i +
        // 1 steps over the line break, or past n to end the loop.
        uint32_t next = wrapped ? (breakAt > start ? breakAt : i) : i + 1;
        uint32_t end = wrapped ? next : i;
        while (end > start && IsBreakingSpace(c[end - 1].cp)) --end;
        // Summed afresh because the loop's width still includes trimmed spaces and characters
        // handed to the next line.
        lines.push_back({start, end, next, Sum(advances, start, end)});
        start = next;
    }
}

LineMetrics MetricsOf(const StyledText& t, const LineSpan& line, int baseSize, FontStyle baseStyle,
                      const TextMeasurer& m) {
    // An empty line has no characters to measure, so the label's own font gives it its height.
    if (line.begin == line.end)
        return {m.LineHeight(baseSize, baseStyle), m.Ascent(baseSize, baseStyle)};
    LineMetrics out{0, 0};
    // No style has been measured yet. Neighbours mostly share a style, so the measurer is asked
    // again just where the index changes.
    uint32_t measuredStyle = UINT32_MAX;
    for (uint32_t i = line.begin; i < line.end; ++i) {
        uint32_t s = t.chars[i].style;
        if (s == measuredStyle) continue;
        measuredStyle = s;
        const TextStyle& style = t.styles[s];
        int size = SizeOf(style, baseSize);
        out.height = std::max(out.height, m.LineHeight(size, style.fontStyle));
        out.ascent = std::max(out.ascent, m.Ascent(size, style.fontStyle));
    }
    return out;
}

// One trial at `size`. It needs out.source parsed and replaces out.advances as well as `shape`, so
// the two must come from the same call when the layout is placed.
void ShapeAt(int size, const TextSettings& s, Rect rect, const TextMeasurer& m, TextLayout& out,
             Shape& shape) {
    shape.size = size;
    Measure(out.source, size, m, out.advances);
    BreakLines(out.source, out.advances, s.horizontalOverflow == HorizontalOverflow::Wrap, rect.width,
               shape.lines);
    shape.metrics.clear();
    shape.tops.clear();
    float top = 0;
    for (const LineSpan& line : shape.lines) {
        shape.metrics.push_back(MetricsOf(out.source, line, size, s.fontStyle, m));
        shape.tops.push_back(top);
        top += shape.metrics.back().height * s.lineSpacing;
    }
}

// The width is tested even when wrapping, because a single character can be wider than the
// rectangle.
bool Fits(const Shape& shape, Rect rect) {
    for (const LineSpan& line : shape.lines)
        if (line.width > rect.width + kSlack) return false;
    return shape.Height(shape.lines.size()) <= rect.height + kSlack;
}

// Binary search over the sizes: a smaller size never fits worse.
int BestFitSize(const TextSettings& s, Rect rect, const TextMeasurer& m, TextLayout& out, Shape& shape) {
    // Swapped limits are put in order and sizes below 1 raised to 1. `best` starts at the smallest
    // size, which is the answer when no trial fits.
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(1, std::max(s.minSize, s.maxSize));
    int best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        ShapeAt(mid, s, rect, m, out, shape);
        if (Fits(shape, rect)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // `shape` may hold a different size now: from 10 to 12, if 11 fits and 12 does not, the result
    // is 11 but the last trial was 12.
    return best;
}

// Drops whole lines from the bottom; none are left when even the first is too tall.
size_t LinesKept(const Shape& shape, const TextSettings& s, Rect rect) {
    size_t kept = shape.lines.size();
    if (s.verticalOverflow == VerticalOverflow::Truncate)
        while (kept > 0 && shape.Height(kept) > rect.height + kSlack) --kept;
    return kept;
}

// The style as it will be drawn. Resolving the size and clearing an unused colour lets neighbours
// with different style entries but the same look share one run.
TextStyle Effective(const TextStyle& style, int baseSize) {
    TextStyle e = style;
    e.size = SizeOf(style, baseSize);
    if (!e.ownColor) e.color = {};
    return e;
}

void AddRuns(const LineSpan& span, uint32_t lineIndex, float x, float baseline, TextLayout& out) {
    const StyledText& t = out.source;
    for (uint32_t i = span.begin; i < span.end;) {
        TextStyle style = Effective(t.styles[t.chars[i].style], out.fontSize);
        TextRun run;
        run.begin = t.chars[i].begin;
        run.x = x;
        run.baseline = baseline;
        run.size = style.size;
        run.fontStyle = style.fontStyle;
        run.ownColor = style.ownColor;
        run.color = style.color;
        run.line = lineIndex;
        run.firstCharacter = t.chars[i].index;
        run.sourceIndex = i;
        uint32_t j = i;
        while (j < span.end && Effective(t.styles[t.chars[j].style], out.fontSize) == style) ++j;
        // Measured from the first character's first byte to the last one's end, so the run is one
        // continuous slice of the source text.
        run.length = t.chars[j - 1].begin + t.chars[j - 1].length - run.begin;
        run.width = Sum(out.advances, i, j);
        run.characterCount = j - i;
        out.runs.push_back(run);
        x += run.width;
        i = j;
    }
}

void Place(const Shape& shape, const TextSettings& s, Rect rect, TextLayout& out) {
    out.lines.clear();
    out.runs.clear();
    size_t kept = LinesKept(shape, s, rect);
    out.truncated = kept < shape.lines.size();
    float height = shape.Height(kept);
    // y points up, so the free space above the block is taken off the rectangle's top edge. With a
    // rectangle 100 high, a block of 30 and a share of 0.5, the top lies 65 above rect.y. A block
    // taller than the rectangle makes the free space negative and sticks out.
    float blockTop = rect.y + rect.height - (rect.height - height) * ShareFromTop(s.alignment);
    for (size_t k = 0; k < kept; ++k) {
        const LineSpan& span = shape.lines[k];
        TextLine line;
        line.x = rect.x + (rect.width - span.width) * HorizontalShare(s.alignment);
        line.baseline = blockTop - shape.tops[k] - shape.metrics[k].ascent;
        line.width = span.width;
        line.height = shape.metrics[k].height;
        // Taken before AddRuns appends, so the difference afterwards is this line's run count; an
        // empty line gets 0.
        line.firstRun = static_cast<uint32_t>(out.runs.size());
        AddRuns(span, static_cast<uint32_t>(k), line.x, line.baseline, out);
        line.runCount = static_cast<uint32_t>(out.runs.size()) - line.firstRun;
        out.lines.push_back(line);
    }
}

}  // namespace

void LayOutText(std::string_view text, const TextSettings& settings, Rect rect,
                const TextMeasurer& measurer, TextLayout& out) {
    static Shape shape;
    ParseStyledText(text, settings.richText, settings.fontStyle, out.source);
    int size = settings.bestFit ? BestFitSize(settings, rect, measurer, out, shape)
                                : std::max(1, settings.fontSize);
    // After best fit, the last trial is reused if it had the chosen size. A fixed size must be
    // shaped each time, since `shape` still describes the previous call's text even when the sizes
    // match.
    if (shape.size != size || !settings.bestFit) ShapeAt(size, settings, rect, measurer, out, shape);
    out.fontSize = size;
    Place(shape, settings, rect, out);
}

uint32_t CharactersThroughLineOf(const TextLayout& layout, uint32_t character) {
    // A line ends where the next one's first run begins; lines without runs
    // (empty ones) hold no character.
    for (size_t k = 0; k + 1 < layout.lines.size(); ++k) {
        const TextLine& next = layout.lines[k + 1];
        if (next.runCount == 0) continue;
        uint32_t nextStart = layout.runs[next.firstRun].firstCharacter;
        // With lines starting at characters 0, 5 and 9, character 6 gives 9.
        if (character < nextStart) return nextStart;
    }
    return layout.CharacterCount();
}

void VisibleRuns(const TextLayout& layout, int count, std::vector<TextRun>& out) {
    out.clear();
    for (const TextRun& run : layout.runs) {
        // Runs are in reading order, so the first one at or past `count` ends the search. The sign
        // is tested before the cast, which would turn a negative count into a huge one.
        if (count >= 0 && run.firstCharacter >= static_cast<uint32_t>(count)) break;
        TextRun shown = run;
        if (count >= 0 && run.firstCharacter + run.characterCount > static_cast<uint32_t>(count)) {
            // At least 1 and less than the run's characterCount, so c[keep] below is still inside
            // the run. A run starting at character 4 with `count` 6 keeps 2.
            uint32_t keep = static_cast<uint32_t>(count) - run.firstCharacter;
            const StyledChar* c = &layout.source.chars[run.sourceIndex];
            shown.length = c[keep].begin - c[0].begin;
            shown.width = Sum(layout.advances, run.sourceIndex, run.sourceIndex + keep);
            shown.characterCount = keep;
        }
        out.push_back(shown);
    }
}

uint32_t CountVisibleCharacters(std::string_view text, bool richText) {
    StyledText parsed;
    ParseStyledText(text, richText, FontStyle::Normal, parsed);
    return parsed.VisibleCount();
}

}  // namespace tw
