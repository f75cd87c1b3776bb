// What the solver may do with the kitchen's panels beyond their templates'
// codes (tests/solver/PanelEntries_test.cpp): any code the tin's levers can
// show is entered exactly, one they cannot show offers nothing, and Aunt
// Wen's paper offers nothing to enter, only its close button.
#include <gtest/gtest.h>

#include <string>

#include "events/FourDigitPuzzle.h"
#include "levels/LookPaperTwo.h"
#include "solver/EventMoves.h"
#include "support/game_levels_fixture.h"

namespace {

class KitchenPanelsTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 8));
    }
};

// The tin's levers add with a drop to 0 past 9, so a code the levers can
// only reach by passing 9 on some counter must still be shown exactly.
TEST_F(KitchenPanelsTest, TheTinsEntryShowsItsCodeOnTheCountersBeforeItIsConfirmed) {
    for (const std::string code : {"0000", "2164", "1021", "0010"}) {
        auto* tin = OpenPanel<FourDigitPuzzle>("Templates/Game/Event/Series_1/8/TallyTin");
        ASSERT_NE(tin, nullptr) << code;
        Seconds(0.3f);
        tin->completeNumber = code;
        const std::vector<PanelEntry> entries = FindEventMoves(tin->Type())->entries(*tin);
        ASSERT_EQ(entries.size(), 1u) << code;
        tw::Ref<EventBase> alive = tin;
        tin->completeNumber = "none";  // judged wrong: the counters stay as the entry left them
        entries[0].enter(*tin);
        EXPECT_EQ(tin->nowNumber, code);
        tin->OnClose();
        UntilSettled();
        EXPECT_FALSE(alive) << code;
    }
}

TEST_F(KitchenPanelsTest, ATinCodeNoLeversCanShowOffersNoEntry) {
    auto* tin = OpenPanel<FourDigitPuzzle>("Templates/Game/Event/Series_1/8/TallyTin");
    ASSERT_NE(tin, nullptr);
    Seconds(0.3f);
    // No count of pulls shows 0001: the first lever is the only one that adds
    // an odd digit to the last counter, and it turns the first counter too.
    tin->completeNumber = "0001";
    EXPECT_TRUE(FindEventMoves(tin->Type())->entries(*tin).empty());
}

TEST_F(KitchenPanelsTest, ThePaperOffersNoEntryAndLeavingClosesIt) {
    auto* paper = OpenPanel<LookPaperTwo>("Templates/Game/Event/Series_1/8/FusePaper");
    ASSERT_NE(paper, nullptr);
    const EventMoves* moves = FindEventMoves(paper->Type());
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(moves->entries(*paper).empty());
    tw::Ref<EventBase> alive = paper;
    moves->leave(*paper);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
}

}  // namespace
