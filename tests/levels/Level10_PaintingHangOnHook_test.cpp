// Hanging a portrait on the gallery's wall: the variables written, the
// hook's card hidden (its word out of the slots), the old hook freed at
// "Up" with its card back (also when it is the same hook), and the
// completion reply only for three level hooks, three portraits up and an
// empty WallFront, never in a replay.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level10_PaintingHangOnHook.h"
#include "levels/ScriptedEvent.h"
#include "support/case_names.h"
#include "support/gallery_fixture.h"

namespace {

using Hang = Level10_PaintingHangOnHook;

class HangTest : public GalleryFixture {
protected:
    bool HangNow(Hang::PaintingType painting, Hang::HookType hook, Hang::PaintingValueType place,
                 Hang::HookValueType height, bool isLoadGame = false) {
        return Run<Hang>(
            [&](Hang& event) {
                event.paintingType = painting;
                event.hookType = hook;
                event.paintingValue = place;
                event.hookValue = height;
            },
            isLoadGame);
    }
    // Takes a portrait down as the level does, freeing its hook.
    void TakeDownSecond() { Say("I", "TakeDown", "PortraitMother"); }
    int CompletionsSaved() const {
        const std::string saved = SavedReplies(), reply = "I_Complete_PaintingOne";
        int count = 0;
        for (size_t at = saved.find(reply); at != std::string::npos; at = saved.find(reply, at + 1)) ++count;
        return count;
    }
};

TEST_F(HangTest, HangingOnAFreeHookWritesBothAndHidesTheHookFreeingTheOldOne) {
    Say("I", "Look", "WallLeft");
    TakeDownSecond();  // PaintingTwo off the middle hook: its card shows
    ASSERT_EQ(Where("HookMiddle"), "shown");
    // PaintingOne moves from the left hook to the middle one.
    EXPECT_TRUE(HangNow(Hang::PaintingType::PaintingOne, Hang::HookType::HookMiddle, Hang::PaintingValueType::Middle,
                        Hang::HookValueType::Down));
    EXPECT_EQ(Var("PaintingOne"), "Middle");
    EXPECT_EQ(Var("HookMiddle"), "Down");
    EXPECT_EQ(Where("HookMiddle"), "hidden");
    EXPECT_EQ(Var("HookLeft"), "Up");
    EXPECT_EQ(Where("HookLeft"), "shown");
}

TEST_F(HangTest, HungAgainOnItsOwnHookThatHookEndsFreeAtUp) {
    HangNow(Hang::PaintingType::PaintingThree, Hang::HookType::HookRight, Hang::PaintingValueType::Right,
            Hang::HookValueType::Middle);
    EXPECT_EQ(Var("PaintingThree"), "Right");
    EXPECT_EQ(Var("HookRight"), "Up");
    EXPECT_EQ(Where("HookRight"), "shown");
}

TEST_F(HangTest, ThePlayersReplyLeavesTheSlotsWithoutTheHiddenHook) {
    Say("I", "Look", "WallLeft");
    TakeDownSecond();
    Say("PortraitMother", "HangOn", "HookMiddle");
    EXPECT_EQ(CopyIn(2), nullptr);
    EXPECT_EQ(Where("HookMiddle"), "hidden");
    EXPECT_EQ(Var("PaintingTwo"), "Middle");
    EXPECT_EQ(Var("HookMiddle"), "Down");  // not her place: the hook sags
}

struct CompleteCase {
    const char* name;
    const char* wallFront;
    const char* otherHook;  // HookLeft's height before the last hang
    bool isLoadGame;
    int replies;
};

class HangCompleteTest : public HangTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(HangCompleteTest, TheWallIsCompleteOnlyWithThreeLevelHooksAndNoWallFront) {
    const CompleteCase& row = GetParam();
    SetVars({{"PaintingOne", "Left"}, {"PaintingTwo", "Null"}, {"PaintingThree", "Right"}, {"HookLeft", row.otherHook},
             {"HookMiddle", "Null"}, {"HookRight", "Middle"}, {"WallFront", row.wallFront}});
    HangNow(Hang::PaintingType::PaintingTwo, Hang::HookType::HookMiddle, Hang::PaintingValueType::Middle,
            Hang::HookValueType::Middle, row.isLoadGame);
    UntilSettled();
    EXPECT_EQ(Var("PaintingTwo") + Var("HookMiddle"), "MiddleMiddle");
    EXPECT_EQ(CompletionsSaved(), row.replies);
}

const CompleteCase kCompleteCases[] = {
    {"AllLevel", "", "Middle", false, 1},
    {"WallFrontSet", "Open", "Middle", false, 0},
    {"OneHookHigh", "", "Up", false, 0},
    {"InAReplay", "", "Middle", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Walls, HangCompleteTest, ::testing::ValuesIn(kCompleteCases), testsupport::CaseName{});

TEST_F(HangTest, APortraitTakenDownKeepsTheWallIncomplete) {
    SetVars({{"PaintingOne", "Null"}, {"HookLeft", "Middle"}, {"HookMiddle", "Middle"}, {"HookRight", "Middle"}});
    EXPECT_FALSE(Hang::WallIsComplete(Hub()));
}

TEST_F(HangTest, TheHookKeyOfAPlace) {
    EXPECT_EQ(Hang::GetNowHookKey("Left"), "HookLeft");
    EXPECT_EQ(Hang::GetNowHookKey("Middle"), "HookMiddle");
    EXPECT_EQ(Hang::GetNowHookKey("Right"), "HookRight");
    EXPECT_EQ(Hang::GetNowHookKey("Null"), "");
    EXPECT_EQ(Hang::GetNowHookKey("left"), "");
}

// The level's own way: the catalogue's order rehung makes the reply once,
// and a continued level rebuilds the wall and its cards without it.
TEST_F(HangTest, TheCataloguesOrderOpensTheWallAndAContinuedLevelRebuildsIt) {
    Say("I", "Look", "WallLeft");
    Say("I", "TakeDown", "PortraitMother");
    Say("PortraitBell", "HangOn", "HookMiddle");
    Say("PortraitChild", "HangOn", "HookRight");
    Say("PortraitMother", "HangOn", "HookLeft");
    UntilSettled();
    EXPECT_EQ(CompletionsSaved(), 1);
    EXPECT_EQ(Var("WallFront"), "Open");
    const auto cards = CardKeys();
    ASSERT_TRUE(StartGameLevel(1, 10, false));
    EXPECT_EQ(CardKeys(), cards);
    EXPECT_EQ(Var("HookLeft") + Var("HookMiddle") + Var("HookRight"), "MiddleMiddleMiddle");
    EXPECT_EQ(Var("PaintingOne") + Var("PaintingTwo") + Var("PaintingThree"), "RightLeftMiddle");
    for (const char* key : {"HookLeft", "HookMiddle", "HookRight", "PortraitMother"}) EXPECT_EQ(Where(key), "hidden") << key;
    EXPECT_EQ(CompletionsSaved(), 1);
}

}  // namespace
