// What the solver may do with the shipped locks that offer one entry each:
// the entry of the template, made on the live panel as a player makes it
// (the corridor's hairpin slid and lifted pin by pin and its keys pressed
// one by one; the kitchen's tin levers pulled, then confirmed, and the ball
// dropped over each key as it rolls by; the chapel's iron box, its pieces
// put in, slid in the fewest taps on its tiles), and leaving each closed.
#include <gtest/gtest.h>

#include <string>

#include "puzzles/PuzzleSystem.h"
#include "solver/EventMoves.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct PanelEntryCase {
    const char* name;
    int level;  // of series 1: the panel opens over it
    const char* templatePath;
    const char* entry;  // the one entry its template offers
    const char* reply;  // what that entry sends
    const char* readyFlag;  // event data the panel needs "true" in before it opens, or null
};

class PanelEntryTest : public GameLevelsFixture, public ::testing::WithParamInterface<PanelEntryCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, GetParam().level));
        if (GetParam().readyFlag != nullptr) Hub().SetEventData(GetParam().readyFlag, "true");
        lock_ = Hub().OpenEventTemplate(GetParam().templatePath, false);
        ASSERT_NE(lock_, nullptr);
        moves_ = FindEventMoves(lock_->Type());
        ASSERT_NE(moves_, nullptr);
        Seconds(0.3f);
    }
    EventBase* lock_ = nullptr;
    const EventMoves* moves_ = nullptr;
};

TEST_P(PanelEntryTest, TheTemplatesEntryIsMadeOnThePanelAndSendsItsReplyOnce) {
    tw::Ref<EventBase> alive = lock_;
    const std::vector<PanelEntry> entries = moves_->entries(*lock_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, GetParam().entry);
    entries[0].enter(*lock_);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), std::string(",") + GetParam().reply);
}

TEST_P(PanelEntryTest, LeavingClosesThePanelWithoutAReply) {
    tw::Ref<EventBase> alive = lock_;
    moves_->leave(*lock_);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Locks, PanelEntryTest,
    ::testing::Values(
        PanelEntryCase{"HairpinLock", 2, "Templates/Game/Event/Series_1/2/HairpinLock", "3142", "I_Complete_Cabinet",
                       nullptr},
        PanelEntryCase{"LockboxKeypad", 2, "Templates/Game/Event/Series_1/2/LockboxKeypad", "2100",
                       "I_Complete_Lockbox", nullptr},
        PanelEntryCase{"TeaTin", 8, "Templates/Game/Event/Series_1/8/TallyTin", "2164", "I_Complete_TallyTin", nullptr},
        PanelEntryCase{"CellarDoorBall", 8, "Templates/Game/Event/Series_1/8/CellarBall", "1430",
                       "I_Complete_CellarDoor", nullptr},
        // The fewest slides from the layout the box opens in.
        PanelEntryCase{"IronBox", 5, "Templates/Game/Event/Series_1/5/IronBox",
                       "tap 3, tap 4, tap 7, tap 6, tap 3, tap 0, tap 1, tap 4, tap 3, tap 0, tap 1, tap 2, "
                       "tap 5, tap 8",
                       "I_Complete_IronBox", PuzzleSystem::kPiecesIn}),
    testsupport::CaseName{});

}  // namespace
