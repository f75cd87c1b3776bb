// What the solver may do with the kitchen's digit locks: the code of each
// template, entered on the live panel as a player enters it (the tin's
// levers pulled, then confirmed; the ball dropped over each key as it rolls
// by), and leaving either closed. Aunt Wen's paper offers nothing to enter,
// only its close button.
#include <gtest/gtest.h>

#include <string>

#include "events/FourDigitPuzzle.h"
#include "levels/LookPaperTwo.h"
#include "solver/EventMoves.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct KitchenLockCase {
    const char* name;
    const char* templatePath;
    const char* entry;  // the one entry its template offers
    const char* reply;  // what that entry sends
};

class KitchenMovesTest : public GameLevelsFixture, public ::testing::WithParamInterface<KitchenLockCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 8));
        lock_ = Hub().OpenEventTemplate(GetParam().templatePath, false);
        ASSERT_NE(lock_, nullptr);
        moves_ = FindEventMoves(lock_->Type());
        ASSERT_NE(moves_, nullptr);
        Seconds(0.3f);
    }
    EventBase* lock_ = nullptr;
    const EventMoves* moves_ = nullptr;
};

TEST_P(KitchenMovesTest, TheTemplatesCodeIsEnteredOnThePanelAndSendsItsReplyOnce) {
    tw::Ref<EventBase> alive = lock_;
    const std::vector<PanelEntry> entries = moves_->entries(*lock_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, GetParam().entry);
    entries[0].enter(*lock_);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), std::string(",") + GetParam().reply);
}

TEST_P(KitchenMovesTest, LeavingClosesThePanelWithoutAReply) {
    tw::Ref<EventBase> alive = lock_;
    moves_->leave(*lock_);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(Locks, KitchenMovesTest,
                         ::testing::Values(KitchenLockCase{"TeaTin", "Templates/Game/Event/Series_1/8/TallyTin", "2164",
                                                    "I_Complete_TallyTin"},
                                           KitchenLockCase{"CellarDoorBall", "Templates/Game/Event/Series_1/8/CellarBall",
                                                    "1430", "I_Complete_CellarDoor"}),
                         testsupport::CaseName{});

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
