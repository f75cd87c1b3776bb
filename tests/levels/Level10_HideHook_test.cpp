// The gallery's wall prepared: the first time it hangs the portraits and
// sets the hooks; every time it hides the card of each occupied hook, and
// only those, without touching the variables again.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level10_HideHook.h"
#include "levels/ScriptedEvent.h"
#include "support/case_names.h"
#include "support/gallery_fixture.h"

namespace {

constexpr const char* kPrepareWall = "Templates/Game/Event/Series_1/10/PrepareWall";

class HideHookTest : public GalleryFixture {
protected:
    void Prepare(bool isLoadGame = false) { Hub().OpenEventTemplate(kPrepareWall, isLoadGame); }
};

TEST_F(HideHookTest, TheFirstLookHangsTheWallAndHidesEveryOccupiedHook) {
    EXPECT_EQ(Var("Painting"), "Init");
    EXPECT_EQ(Var("HookLeft") + Var("HookMiddle") + Var("HookRight"), "UpDownDown");
    EXPECT_EQ(Var("PaintingOne") + Var("PaintingTwo") + Var("PaintingThree"), "LeftMiddleRight");
    for (const char* hook : {"HookLeft", "HookMiddle", "HookRight"}) EXPECT_EQ(Where(hook), "hidden") << hook;
}

TEST_F(HideHookTest, PreparedAgainItKeepsTheVariablesButHidesAShownHookAgain) {
    SetVars({{"HookMiddle", "Middle"}});
    Scripted::ShowFirstCard(Hub(), "HookLeft");
    ASSERT_EQ(Where("HookLeft"), "shown");
    Prepare();
    EXPECT_EQ(Var("HookMiddle"), "Middle");
    EXPECT_EQ(Where("HookLeft"), "hidden");
}

// A hook is free when no portrait names its place; a replay hides the same.
struct OccupiedCase {
    const char* name;
    const char* one;
    const char* two;
    const char* three;
    const char* left;  // where each hook's card ends
    const char* middle;
    const char* right;
    bool isLoadGame;
};

class HideHookOccupiedTest : public HideHookTest, public ::testing::WithParamInterface<OccupiedCase> {};

TEST_P(HideHookOccupiedTest, OnlyTheHooksAPortraitHangsOnAreHidden) {
    const OccupiedCase& row = GetParam();
    SetVars({{"PaintingOne", row.one}, {"PaintingTwo", row.two}, {"PaintingThree", row.three}});
    for (const char* hook : {"HookLeft", "HookMiddle", "HookRight"}) Scripted::ShowFirstCard(Hub(), hook);
    Prepare(row.isLoadGame);
    EXPECT_EQ(Where("HookLeft"), row.left);
    EXPECT_EQ(Where("HookMiddle"), row.middle);
    EXPECT_EQ(Where("HookRight"), row.right);
}

const OccupiedCase kOccupiedCases[] = {
    {"OneTakenDown", "Null", "Middle", "Right", "shown", "hidden", "hidden", false},
    {"TwoOnOneHook", "Left", "Left", "Null", "hidden", "shown", "shown", false},
    {"NoneHanging", "Null", "Null", "Null", "shown", "shown", "shown", false},
    {"AnOddPlaceHangsNowhere", "left", "Middle", "Up", "shown", "hidden", "shown", false},
    {"InAReplay", "Right", "Null", "Middle", "shown", "hidden", "hidden", true},
};

INSTANTIATE_TEST_SUITE_P(Walls, HideHookOccupiedTest, ::testing::ValuesIn(kOccupiedCases),
                         testsupport::CaseName{});

}  // namespace
