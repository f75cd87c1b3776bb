// Text read as a decimal integer: what counts as one, and the one error
// line (naming the reader, what it read and the text) for what does not.
#include <gtest/gtest.h>

#include "events/DecimalText.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

using namespace tw;

namespace {

// The value alone cannot tell a good text from a bad one, since "0" and "two" both read as 0. The
// decimal field therefore also decides whether an error line is expected.
struct DecimalCase {
    const char* name;
    const char* text;
    bool decimal;
    int value;  // as read (0 when it is not decimal)
};
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.name; }

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {
protected:
    // Frame is reached through static calls, so its state outlives a test. Resetting on both sides
    // keeps each case apart from the ones before and after it.
    void SetUp() override { Frame::Reset(); }
    void TearDown() override { Frame::Reset(); }
};

TEST_P(DecimalTextTest, ReadsDecimalIntegersAndReportsTheRest) {
    const DecimalCase& c = GetParam();
    Node* node = Node::Create("Steps");
    Component* reader = node->AddComponent<Component>();
    // Capturing covers both calls below. Exactly one line is allowed for bad text, so IsDecimalInt
    // has to stay silent and only ReadDecimalInt reports.
    LogCapture log;
    EXPECT_EQ(IsDecimalInt(c.text), c.decimal);
    EXPECT_EQ(ReadDecimalInt(*reader, "dataEventItems[0].eventValue", c.text), c.value);
    if (c.decimal) {
        EXPECT_TRUE(log.Lines().empty());
    } else {
        // An ASSERT, because the next check indexes the first line and must not run on an empty
        // list.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, std::string("Component on Steps: dataEventItems[0].eventValue: \"") + c.text +
                                            "\" is not a decimal integer; read as 0");
    }
}

// The whole text has to be the number: a leading minus is accepted, but a plus, a space on either
// side or a hex prefix is not. 2147483647 is the largest 32-bit int; one more is reported and read
// as 0, neither wrapped nor clamped.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalTextTest,
    ::testing::Values(DecimalCase{"Zero", "0", true, 0}, DecimalCase{"Four", "4", true, 4},
                      DecimalCase{"Negative", "-2", true, -2}, DecimalCase{"LeadingZeros", "007", true, 7},
                      DecimalCase{"Largest", "2147483647", true, 2147483647}, DecimalCase{"Empty", "", false, 0},
                      DecimalCase{"Plus", "+3", false, 0}, DecimalCase{"LeadingSpace", " 3", false, 0},
                      DecimalCase{"TrailingSpace", "3 ", false, 0}, DecimalCase{"Fraction", "1.5", false, 0},
                      DecimalCase{"Word", "two", false, 0}, DecimalCase{"MinusAlone", "-", false, 0},
                      DecimalCase{"TooLarge", "2147483648", false, 0}, DecimalCase{"Hex", "0x10", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecimalVariableTest, UnsetVariableReadsZeroSilentlyAndBadTextNamesTheVariable) {
    Frame::Reset();
    Node* node = Node::Create("Steps");
    Component* reader = node->AddComponent<Component>();
    LogCapture log;
    // Empty text means an unset variable here and gives 0 without a word, whereas ReadDecimalInt
    // reports the same empty text as an error.
    EXPECT_EQ(ReadDecimalVariable(*reader, "Door", ""), 0);
    EXPECT_EQ(ReadDecimalVariable(*reader, "Door", "5"), 5);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ReadDecimalVariable(*reader, "Door", "open"), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Component on Steps: level variable \"Door\": \"open\" is not a decimal integer; read as 0");
    Frame::Reset();
}

}  // namespace
