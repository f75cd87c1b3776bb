// Text layout with the default measurer (narrow 0.55 em, wide 1 em, line
// height 1.2 em, baseline 1 em below the top), so every place is exact.
// At size 10 a narrow character is 5.5 wide, a wide one 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/text_layout.h"
#include "support/case_names.h"

using namespace tw;

namespace {

// The tests also lean on the defaults left here: upper left alignment, wrapping, truncation at the
// bottom and rich text on.
TextSettings Size10() {
    TextSettings s;
    s.fontSize = 10;
    return s;
}

// The shown lines' texts.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> out;
    // A line without runs still adds an empty string, so blank lines show up in the comparison.
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const TextRun& run : layout.RunsOf(line)) text += layout.TextOf(run);
        out.push_back(text);
    }
    return out;
}

// The default height has room for 83 lines of 12, so only tests that pass a smaller one meet
// truncation. y grows upwards, which puts the top of the text at y = height.
TextLayout LayOut(const std::string& text, float width, TextSettings s = Size10(),
                  float height = 1000) {
    TextLayout layout;
    LayOutText(text, s, {0, 0, width, height}, DefaultTextMeasurer(), layout);
    return layout;
}

struct WrapCase {
    const char* name;
    // May hold invalid UTF-8. A sequence cut short, such as E4 B8, becomes one replacement
    // character, while C0 AF ED A0 80 becomes five, one for each byte, since none of them can
    // begin or continue a valid form.
    std::string text;
    float width;
    // The lines without the spaces dropped at a wrap. A carriage return followed by a newline is
    // one break, not two. Empty text has no lines at all, whereas a trailing newline opens an
    // empty last one.
    std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksIntoTheseLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(LinesOf(LayOut(c.text, c.width)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"EnglishBetweenWords", "the quick brown fox", 60, {"the quick", "brown fox"}},
        WrapCase{"JustOverTheEdgeWraps", "hello world", 60, {"hello", "world"}},
        WrapCase{"ExactFitStays", "hello worl", 55, {"hello worl"}},
        WrapCase{"ChineseBetweenAnyCharacters", "我们今天去公园散步", 40,
                 {"我们今天", "去公园散", "步"}},
        WrapCase{"ClosingPunctuationStaysWithItsCharacter", "你好，世界。再见", 20,
                 {"你", "好，", "世", "界。", "再见"}},
        WrapCase{"OpeningPunctuationStaysWithTheNext", "他说「好」", 30, {"他说", "「好」"}},
        WrapCase{"MixedChineseAndEnglish", "I love 北京 very much", 50,
                 {"I love 北", "京 very", "much"}},
        WrapCase{"LongWordBreaksByCharacter", "abcdefghijkl", 30, {"abcde", "fghij", "kl"}},
        WrapCase{"LongWordAfterShortOne", "a abcdefgh", 30, {"a", "abcde", "fgh"}},
        WrapCase{"CharacterWiderThanTheLineStandsAlone", "我们", 5, {"我", "们"}},
        WrapCase{"ExplicitNewline", "ab\ncd", 100, {"ab", "cd"}},
        WrapCase{"EmptyLineBetweenNewlines", "a\n\nb", 100, {"a", "", "b"}},
        WrapCase{"TrailingNewlineMakesAnEmptyLine", "a\n", 100, {"a", ""}},
        WrapCase{"CarriageReturnsBreakToo", "a\r\nb\rc", 100, {"a", "b", "c"}},
        WrapCase{"SpacesVanishAtAWrap", "aaaa      bbbb", 30, {"aaaa", "bbbb"}},
        WrapCase{"LeadingSpacesAreKept", "  ab", 100, {"  ab"}},
        WrapCase{"Empty", "", 100, {}},
        WrapCase{"InvalidBytesBecomeReplacementCharacters", "a\xFF" "b\xE4\xB8", 100,
                 {"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"}},
        WrapCase{"OverlongAndSurrogateFormsAreInvalid", "\xC0\xAF\xED\xA0\x80", 100,
                 {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}),
    testsupport::CaseName{});

// The text is 19 * 5.5 = 104.5 wide, well over the 60 given, yet no break is made.
TEST(TextLayoutTest, OverflowKeepsLongLinesWhole) {
    TextSettings s = Size10();
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(LinesOf(LayOut("the quick brown fox", 60, s)),
              std::vector<std::string>{"the quick brown fox"});
}

struct AlignCase {
    // Where the line's left edge and baseline should land, with y growing upwards.
    Alignment alignment;
    float x, baseline;
};

// "ab" (11 wide, one 12-high line) in a 100 x 40 rectangle centred on the
// pivot: left edge -50, top 20.
TEST(TextLayoutTest, AlignmentPlacesTheLine) {
    // MiddleCenter: half of 11 to the left of the centre gives x -5.5, and the 12-high line has
    // its top at 6, so its baseline is at 6 - 10 = -4. LowerRight: x is 50 - 11 = 39, the line's
    // top is at -20 + 12 = -8 and its baseline at -18.
    const AlignCase cases[] = {
        {Alignment::UpperLeft, -50, 10},   {Alignment::UpperCenter, -5.5f, 10},
        {Alignment::UpperRight, 39, 10},   {Alignment::MiddleLeft, -50, -4},
        {Alignment::MiddleCenter, -5.5f, -4}, {Alignment::MiddleRight, 39, -4},
        {Alignment::LowerLeft, -50, -18},  {Alignment::LowerCenter, -5.5f, -18},
        {Alignment::LowerRight, 39, -18},
    };
    for (const AlignCase& c : cases) {
        TextSettings s = Size10();
        s.alignment = c.alignment;
        TextLayout layout;
        LayOutText("ab", s, {-50, -20, 100, 40}, DefaultTextMeasurer(), layout);
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_FLOAT_EQ(layout.runs[0].x, c.x) << AlignmentNames()[int(c.alignment)];
        EXPECT_FLOAT_EQ(layout.runs[0].baseline, c.baseline) << AlignmentNames()[int(c.alignment)];
    }
}

// Each line is shifted by its own width, 16.5 and 5.5. Aligning the block as a whole would give
// both lines the same x.
TEST(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
    TextSettings s = Size10();
    s.alignment = Alignment::UpperRight;
    TextLayout layout = LayOut("abc\na", 100, s);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, 100 - 16.5f);
    EXPECT_FLOAT_EQ(layout.lines[1].x, 100 - 5.5f);
}

TEST(TextLayoutTest, LineSpacingScalesTheDistanceBetweenLines) {
    TextSettings s = Size10();
    s.lineSpacing = 1.5f;
    s.alignment = Alignment::MiddleLeft;
    TextLayout layout;
    // Block: 12 * 1.5 + 12 = 30 high, centred in 40: its top at 15.
    LayOutText("a\nb", s, {-50, -20, 100, 40}, DefaultTextMeasurer(), layout);
    ASSERT_EQ(layout.lines.size(), 2u);
    // The first baseline is 10 below the block's top and the second 12 * 1.5 = 18 lower. Spacing
    // does not stretch the last line; if it did, the block would be 36 high with its top at 18.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 5);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline, -13);
}

TEST(TextLayoutTest, TruncateDropsLinesThatDoNotFitWhole) {
    TextSettings s = Size10();
    // Two lines take 24 of the 30. The third would need 36, so it is dropped whole rather than cut
    // through, and the flag reports the loss.
    TextLayout truncated = LayOut("a\nb\nc", 100, s, 30);
    EXPECT_EQ(LinesOf(truncated), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(truncated.truncated);

    s.verticalOverflow = VerticalOverflow::Overflow;
    TextLayout overflowing = LayOut("a\nb\nc", 100, s, 30);
    EXPECT_EQ(overflowing.lines.size(), 3u);
    EXPECT_FALSE(overflowing.truncated);
}

// The largest character decides for the whole line: size 20 gives a height of 24 and a baseline 20
// below the top, which the small "a" shares. The next line starts 24 down and is back to its own
// baseline of 10.
TEST(TextLayoutTest, TallerCharactersSetTheirLinesHeight) {
    TextLayout layout = LayOut("a<size=20>B</size>\nc", 100);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 24);
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 1000 - 20);
    EXPECT_FLOAT_EQ(layout.lines[1].baseline, 1000 - 24 - 10);
}

struct FitCase {
    const char* name;
    std::string text;
    HorizontalOverflow horizontal;
    Rect rect;
    int expected;
};

// Sizes are whole numbers: for the single line, 18 gives 99 and 19 would give 104.5, over the 100.
// The limits hold even when the rectangle says otherwise, so ample room stops at maxSize and a
// text that fits at no size is still laid out at minSize.
TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const FitCase cases[] = {
        // One line of 10 narrow characters: 5.5 * size <= 100.
        {"OneLine", "abcdefghij", HorizontalOverflow::Overflow, {0, 0, 100, 100}, 18},
        // 9 ideographs: at 20, 5 a line in 2 lines of 24 = 48 <= 50; at 21
        // only 4 fit a line, which takes 3 lines.
        {"Wrapped", "我们今天去公园散步", HorizontalOverflow::Wrap, {0, 0, 100, 50}, 20},
        {"LimitedByMaxSize", "a", HorizontalOverflow::Wrap, {0, 0, 1000, 1000}, 40},
        {"NothingFitsTakesMinSize", "abcdefghij", HorizontalOverflow::Wrap, {0, 0, 10, 10}, 10},
    };
    for (const FitCase& c : cases) {
        TextSettings s;
        s.bestFit = true;
        s.minSize = 10;
        s.maxSize = 40;
        s.horizontalOverflow = c.horizontal;
        s.verticalOverflow = VerticalOverflow::Overflow;  // shows what does not fit
        TextLayout layout;
        LayOutText(c.text, s, c.rect, DefaultTextMeasurer(), layout);
        EXPECT_EQ(layout.fontSize, c.expected) << c.name;
        // Guards the read of runs[0]. With Truncate, the last case could lose its text, as a line
        // at size 10 is 12 high and the rectangle only 10.
        ASSERT_FALSE(layout.runs.empty()) << c.name;
        EXPECT_EQ(layout.runs[0].size, c.expected) << c.name;
    }
}

// --- rich text ---------------------------------------------------------------

TEST(RichTextTest, TagsStyleTheirRuns) {
    // A new run starts where the style changes, and the tags themselves are taken out of the text.
    // Bold is no wider to the default measurer, so the second run starts after 4 * 5.5 = 22.
    TextLayout layout = LayOut("<b>bold</b> plain", 1000);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.TextOf(layout.runs[0]), "bold");
    EXPECT_EQ(layout.runs[0].fontStyle, FontStyle::Bold);
    EXPECT_EQ(layout.TextOf(layout.runs[1]), " plain");
    EXPECT_EQ(layout.runs[1].fontStyle, FontStyle::Normal);
    EXPECT_FLOAT_EQ(layout.runs[1].x, 4 * 5.5f);
}

TEST(RichTextTest, NestedTagsCombine) {
    TextSettings s = Size10();
    s.fontStyle = FontStyle::Bold;
    // A tag changes one property and leaves the others as they were around it: <i> adds to the
    // label's bold, and the run at size 20 keeps the red. The fourth colour byte is alpha, 80 hex
    // being 128. After the closing tags "!" is back to the label's own style and carries no colour
    // of its own.
    TextLayout layout = LayOut("<color=#FF000080>red <i>it<size=20>big</size></i></color>!", 1000, s);
    ASSERT_EQ(layout.runs.size(), 4u);
    const TextRun& red = layout.runs[0];
    EXPECT_EQ(layout.TextOf(red), "red ");
    EXPECT_TRUE(red.ownColor);
    EXPECT_EQ(red.color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(red.fontStyle, FontStyle::Bold);
    EXPECT_EQ(layout.TextOf(layout.runs[1]), "it");
    EXPECT_EQ(layout.runs[1].fontStyle, FontStyle::BoldAndItalic);
    EXPECT_EQ(layout.runs[1].size, 10);
    EXPECT_EQ(layout.TextOf(layout.runs[2]), "big");
    EXPECT_EQ(layout.runs[2].size, 20);
    EXPECT_TRUE(layout.runs[2].ownColor);
    EXPECT_EQ(layout.TextOf(layout.runs[3]), "!");
    EXPECT_FALSE(layout.runs[3].ownColor);
    EXPECT_EQ(layout.runs[3].fontStyle, FontStyle::Bold);
}

TEST(RichTextTest, BadTagsShowAsText) {
    // Source and shown text. A tag takes effect only if it is known, has a valid value where it
    // needs one and none where it does not, and is closed in the right order; otherwise its
    // opening and closing parts both stay as text.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>never closed", "<b>never closed"},
        {"closed</b> never opened", "closed</b> never opened"},
        {"<u>unknown</u>", "<u>unknown</u>"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<b=1>x</b>", "<b=1>x</b>"},
        {"a < b > c", "a < b > c"},
        {"cut <b", "cut <b"},
        {"<b>a<i>b</b></i>", "<b>ab</b>"},  // crossed: only <i>...</i> counts
    };
    for (const auto& [source, shown] : cases) {
        TextLayout layout = LayOut(source, 1000);
        EXPECT_EQ(layout.source.text, shown) << source;
    }
}

// </b> comes while <i> is the innermost open tag, so it does not match and stays text. </i> then
// closes <i>, which leaves <b> without an end, so that is shown as text too.
TEST(RichTextTest, CrossedTagsKeepTheInnerPair) {
    TextLayout layout = LayOut("<b>a<i>b</b></i>", 1000);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.TextOf(layout.runs[0]), "<b>a");
    EXPECT_EQ(layout.runs[0].fontStyle, FontStyle::Normal);
    EXPECT_EQ(layout.TextOf(layout.runs[1]), "b</b>");
    EXPECT_EQ(layout.runs[1].fontStyle, FontStyle::Italic);
}

TEST(RichTextTest, RichTextOffShowsTagsAsText) {
    TextSettings s = Size10();
    s.richText = false;
    TextLayout layout = LayOut("<b>x</b>", 1000, s);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.TextOf(layout.runs[0]), "<b>x</b>");
    EXPECT_EQ(layout.runs[0].fontStyle, FontStyle::Normal);
}

// --- typing text out ---------------------------------------------------------

TEST(VisibleCharactersTest, CountLeavesOutTagsAndLineBreaks) {
    // Counted are a, b, 我, the space and d. With rich text off in the next line, the tags'
    // characters count as well: 3 + 2 + 4 = 9.
    EXPECT_EQ(CountVisibleCharacters("<b>ab</b>\n我 d", true), 5u);
    EXPECT_EQ(CountVisibleCharacters("<b>ab</b>", false), 9u);
    EXPECT_EQ(CountVisibleCharacters("", true), 0u);
}

TEST(VisibleCharactersTest, RevealingDoesNotMoveText) {
    TextSettings s = Size10();
    s.alignment = Alignment::MiddleCenter;
    TextLayout full;
    // At 60 wide "hello world" needs 60.5, so each word gets its own line. Centring would make the
    // text jump while it is typed out if the places were worked out from the shown part alone.
    LayOutText("hello <b>world</b> again", s, {0, 0, 60, 100}, DefaultTextMeasurer(), full);
    ASSERT_EQ(LinesOf(full), (std::vector<std::string>{"hello", "world", "again"}));
    std::vector<TextRun> shown;
    for (int count = 0; count <= int(full.CharacterCount()); ++count) {
        VisibleRuns(full, count, shown);
        uint32_t characters = 0;
        for (const TextRun& run : shown) {
            // The shown runs are the first ones of the full layout, in the same order, so a run's
            // index in one is its index in the other. The loop variable has to be a reference for
            // this pointer difference to work.
            const TextRun& whole = full.runs[&run - shown.data()];
            EXPECT_EQ(run.line, whole.line);
            EXPECT_FLOAT_EQ(run.x, whole.x);
            EXPECT_FLOAT_EQ(run.baseline, whole.baseline);
            // Overwritten by each run, so it ends as the end of the last one shown. It may stay
            // below count, because a space dropped at a wrap is counted but lies in no run.
            characters = run.firstCharacter + run.characterCount;
        }
        EXPECT_LE(characters, uint32_t(count));
    }
    // "hello wo": the space vanished at the wrap but counts as a character.
    VisibleRuns(full, 8, shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(full.TextOf(shown[0]), "hello");
    EXPECT_EQ(full.TextOf(shown[1]), "wo");
    // The width shrinks to the shown part, 2 * 5.5, while x keeps the place of the whole word.
    EXPECT_FLOAT_EQ(shown[1].width, 11);
    // A count of -1 shows everything.
    VisibleRuns(full, -1, shown);
    EXPECT_EQ(shown.size(), full.runs.size());
}

struct LineEndCase {
    const char* name;
    std::string text;
    float width;
    // Entry k is the number of characters up to the end of the line that holds character k. In
    // "ab\ncd\ne" the breaks are not counted, so characters 2 and 3 are "cd" and give 4. An empty
    // line holds no character and is passed over.
    std::vector<uint32_t> through;  // for characters 0, 1, 2, ...
};

// Found by GoogleTest through the argument's type, so a failing case is reported by name rather
// than as raw bytes.
void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

class LineEndTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEndTest, EachCharacterShowsWithTheRestOfItsLine) {
    const LineEndCase& c = GetParam();
    TextLayout layout = LayOut(c.text, c.width);
    // Some lists run one entry past the last character: there the result is the full count, and 0
    // for empty text.
    for (uint32_t k = 0; k < c.through.size(); ++k)
        EXPECT_EQ(CharactersThroughLineOf(layout, k), c.through[k]) << "character " << k;
}

// At size 10 a narrow character is 5.5 wide: "ab cd" is 27.5.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineEndTest,
    ::testing::Values(LineEndCase{"OneLine", "abc", 100, {3, 3, 3, 3}},
                      LineEndCase{"LineBreaks", "ab\ncd\ne", 100, {2, 2, 4, 4, 5, 5}},
                      // The space that vanishes at the wrap still counts, on the first line.
                      LineEndCase{"Wrapped", "ab cd", 20, {3, 3, 3, 5, 5}},
                      LineEndCase{"AnEmptyLineBetween", "ab\n\ncd", 100, {2, 2, 4, 4}},
                      LineEndCase{"NoText", "", 100, {0}}),
    testsupport::CaseName{});

}  // namespace
