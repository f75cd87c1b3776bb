// The look at the gallery's left wall: while a portrait is down it counts
// those hanging (an unset one counts as hanging), with all three up it
// reads the hooks' heights left to right (an odd height reads as nothing);
// a replay shows nothing; it leaves no object.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level10_LookWallLeft.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/gallery_fixture.h"

namespace {

// One wall to read: where each portrait hangs, how high each hook sits, and the exact sentence
// expected. "Null" is stored like any other value, so it is not the same as "-".
struct WallCase {
    const char* name;
    const char* one;  // "-" leaves the variable unset
    const char* two;
    const char* three;
    const char* left;
    const char* middle;
    const char* right;
    const char* text;  // in English
};

class LookWallTest : public GalleryFixture, public ::testing::WithParamInterface<WallCase> {
protected:
    // Skipping the write for "-" keeps that marker from being stored as if it were a place on the
    // wall.
    void Set(const char* name, const char* value) {
        if (std::string(value) != "-") Hub().SetEventData(name, value);
    }
};

TEST_P(LookWallTest, TheTextCountsThePortraitsOrReadsTheHooks) {
    const WallCase& row = GetParam();
    Set("PaintingOne", row.one);
    Set("PaintingTwo", row.two);
    Set("PaintingThree", row.three);
    Set("HookLeft", row.left);
    Set("HookMiddle", row.middle);
    Set("HookRight", row.right);
    // The sentence is checked as composed first, then as displayed, so a failure shows which half
    // broke. The display is read only after typing ends, since a half-typed text would not match.
    EXPECT_EQ(Level10_LookWallLeft::WallText(Hub()), row.text);
    EXPECT_TRUE(Run<Level10_LookWallLeft>([](auto&) {}));
    UntilTyped();
    EXPECT_EQ(ResultShown(), row.text);
}

// In OneDown, one "Null" among three portraits gives 2 of 3, and the hook heights stay out of the
// text. In AnOddHeightReadsAsNothing, "Null" and the lower-case "up" add no bracket, so only
// "Down" is left, as [low].
const WallCase kWallCases[] = {
    {"AsPrepared", "Left", "Middle", "Right", "Up", "Down", "Down",
     "Three portraits in a row. Their hooks, left to right: [high][low][low]"},
    {"AllLevel", "Left", "Middle", "Right", "Middle", "Middle", "Middle",
     "Three portraits in a row. Their hooks, left to right: [level][level][level]"},
    {"AnOddHeightReadsAsNothing", "Left", "Middle", "Right", "Null", "up", "Down",
     "Three portraits in a row. Their hooks, left to right: [low]"},
    {"OneDown", "Null", "Middle", "Right", "Null", "Down", "Down",
     "Portraits on the wall: 2 of 3. Bare hooks wait for the rest."},
    {"AllDown", "Null", "Null", "Null", "Null", "Null", "Null",
     "Portraits on the wall: 0 of 3. Bare hooks wait for the rest."},
    {"UnsetCountsAsHanging", "Null", "-", "-", "Null", "Down", "Down",
     "Portraits on the wall: 2 of 3. Bare hooks wait for the rest."},
};

INSTANTIATE_TEST_SUITE_P(Walls, LookWallTest, ::testing::ValuesIn(kWallCases), testsupport::CaseName{});

TEST_F(GalleryFixture, TheLookShowsNothingInAReplay) {
    // Text already being typed must finish first, or it would still grow after the snapshot and
    // fail the comparison.
    UntilTyped();
    const std::string before = ResultShown();
    EXPECT_TRUE(Run<Level10_LookWallLeft>([](auto&) {}, true));
    // Gives a wrongly shown text time to appear before the comparison.
    Seconds(1);
    EXPECT_EQ(ResultShown(), before);
}

// The wall cases compare English only; this checks that each term exists in all three languages,
// not how it is worded.
TEST_F(GalleryFixture, TheHeightWordsAreWrittenInTheThreeLanguages) {
    for (const char* term : {"System_Up", "System_Middle", "System_Down", Level10_LookWallLeft::kCountTerm,
                             Level10_LookWallLeft::kHeightsTerm})
        for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
            EXPECT_TRUE(tw::Terms::HasIn(term, language)) << term << " in " << language;
}

}  // namespace
