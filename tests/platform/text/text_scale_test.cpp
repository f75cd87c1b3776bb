// The reader's text size: labels grow by the step's factor as far as their
// box lets them and never shrink below the size they were made with.
// Default measurer: a narrow character is 0.55 em, a line 1.2 em.
#include "platform/text/text_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/case_names.h"

using namespace tw;

namespace {

struct ScaleCase {
    const char* name;
    TextSize step;
    std::string text;
    TextSettings settings;
    Rect box;
    int size;  // the size laid out at that step
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

TextSettings Fixed(int size, HorizontalOverflow overflow = HorizontalOverflow::Overflow) {
    TextSettings s;
    s.fontSize = size;
    s.horizontalOverflow = overflow;
    return s;
}

TextSettings BestFit(int smallest, int largest) {
    TextSettings s = Fixed(largest);
    s.bestFit = true;
    s.minSize = smallest;
    s.maxSize = largest;
    return s;
}

class TextScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(TextScaleTest, TheSizeGrowsAsFarAsTheBoxLets) {
    const ScaleCase& c = GetParam();
    TextLayout layout;
    LayOutText(c.text, ScaledTextSettings(c.settings, TextScaleOf(c.step)), c.box, DefaultTextMeasurer(), layout);
    EXPECT_EQ(layout.fontSize, c.size);
}

constexpr Rect kRoomy{0, 0, 1000, 200};

INSTANTIATE_TEST_SUITE_P(
    Steps, TextScaleTest,
    testing::Values(ScaleCase{"NormalKeepsTheSize", TextSize::Normal, "Hello", Fixed(20), kRoomy, 20},
                    ScaleCase{"LargeInARoomyBox", TextSize::Large, "Hello", Fixed(20), kRoomy, 23},
                    ScaleCase{"LargestInARoomyBox", TextSize::Largest, "Hello", Fixed(20), kRoomy, 26},
                    // 5 characters × 0.55 em must stay within 60: 21 is the largest.
                    ScaleCase{"LargestShrinksToTheBoxsWidth", TextSize::Largest, "Hello", Fixed(20), {0, 0, 60, 200},
                              21},
                    // Too wide already at its own size: it stays there, never smaller.
                    ScaleCase{"NeverBelowItsOwnSize", TextSize::Largest, "Hello", Fixed(20), {0, 0, 40, 200}, 20},
                    // Two lines of two words: 26 would need 62.4 of height, 25 fills the 60.
                    ScaleCase{"WrappedTextShrinksToTheBoxsHeight", TextSize::Largest, "aaaa bbbb cccc dddd",
                              Fixed(20, HorizontalOverflow::Wrap), {0, 0, 130, 60}, 25},
                    ScaleCase{"BestFitReachesFurther", TextSize::Largest, "Hi", BestFit(10, 30), kRoomy, 39},
                    // The box holds 16 at most: the same at every step.
                    ScaleCase{"BestFitBoundByItsBox", TextSize::Largest, "Hi", BestFit(10, 30), {0, 0, 1000, 19.2f},
                              16},
                    ScaleCase{"BestFitKeepsItsSmallest", TextSize::Largest, "Hello", BestFit(18, 30), {0, 0, 10, 10},
                              18}),
    testsupport::CaseName{});

TEST(TextScaleSettingsTest, AtTheNormalStepALabelsSettingsAreItsOwn) {
    TextSettings s = Fixed(20);
    EXPECT_EQ(ScaledTextSettings(s, TextScaleOf(TextSize::Normal)), s);
    EXPECT_LT(TextScaleOf(TextSize::Normal), TextScaleOf(TextSize::Large));
    EXPECT_LT(TextScaleOf(TextSize::Large), TextScaleOf(TextSize::Largest));
}

class LabelTextSizeTest : public testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        TextMeasurer::Install(nullptr);
    }
    void TearDown() override {
        ReaderSettings::Set({});
        Frame::Reset();
    }
};

TEST_F(LabelTextSizeTest, ALabelFollowsTheReadersStepWithoutBeingTouched) {
    Node* node = Node::Create("Label");
    node->rect.sizeDelta = {1000, 200};
    Label* label = node->AddComponent<Label>();
    label->text = "Hello";
    label->settings = Fixed(20);
    EXPECT_EQ(label->Layout().fontSize, 20);
    ReaderSettings::Set({TextSize::Largest, false, false});
    EXPECT_EQ(label->Layout().fontSize, 26);
    ReaderSettings::Set({TextSize::Large, true, true});
    EXPECT_EQ(label->Layout().fontSize, 23);
    ReaderSettings::Set({});
    EXPECT_EQ(label->Layout().fontSize, 20);
    EXPECT_EQ(label->settings.fontSize, 20);  // the label's own settings are left alone
}

}  // namespace

// Pages at a larger step: cut between paragraphs so that each shows at the
// normal size times the step's factor. Lines of "aaaa bbbb" are 99 wide at
// 20 and 129 at 26; a line is 24 high at 20 and 31.2 at 26.
struct PagesCase {
    const char* name;
    TextSize step;
    std::string text;
    Rect box;
    std::vector<std::string> pages;
};

void PrintTo(const PagesCase& c, std::ostream* out) { *out << c.name; }

class TextPagesTest : public testing::TestWithParam<PagesCase> {};

TEST_P(TextPagesTest, ALongTextIsReadAPageAtATimeAtALargerStep) {
    const PagesCase& c = GetParam();
    const TextSettings settings = Fixed(20, HorizontalOverflow::Wrap);
    const float scale = TextScaleOf(c.step);
    const std::vector<std::string> pages = PagesAtScale(c.text, settings, c.box, DefaultTextMeasurer(), scale);
    EXPECT_EQ(pages, c.pages);
    if (pages.size() < 2) return;
    TextLayout layout;
    for (const std::string& page : pages) {
        LayOutText(page, ScaledTextSettings(settings, scale), c.box, DefaultTextMeasurer(), layout);
        EXPECT_EQ(layout.fontSize, 26) << page;
    }
}

const std::string kThree = "aaaa bbbb\n\ncccc dddd\n\neeee ffff";
constexpr Rect kFiveLines{0, 0, 200, 130};  // five lines at 20, four at 26

INSTANTIATE_TEST_SUITE_P(
    Steps, TextPagesTest,
    testing::Values(PagesCase{"NormalIsOnePage", TextSize::Normal, kThree, kFiveLines, {kThree}},
                    PagesCase{"ATextThatFitsIsOnePage", TextSize::Largest, "aaaa bbbb\n\ncccc dddd", kFiveLines,
                              {"aaaa bbbb\n\ncccc dddd"}},
                    // All five lines need 156 at 26: the first two paragraphs fill 93.6.
                    PagesCase{"CutBetweenParagraphs", TextSize::Largest, kThree, kFiveLines,
                              {"aaaa bbbb\n\ncccc dddd", "eeee ffff"}},
                    // One line of 26 is all the box holds: a page a paragraph.
                    PagesCase{"APageAParagraph", TextSize::Largest, kThree, {0, 0, 200, 40},
                              {"aaaa bbbb", "cccc dddd", "eeee ffff"}}),
    testsupport::CaseName{});
