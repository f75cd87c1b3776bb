// What the solver may do with the corridor's two locks: the entries of
// their templates, each made on the live panel as a player makes it (the
// hairpin slid and lifted pin by pin, the keys pressed one by one), and
// leaving either closed.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level2_1_HairpinUnlock.h"
#include "levels/Level2_2_OpenDevice.h"
#include "solver/EventMoves.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct LockCase {
    const char* name;
    const char* templatePath;
    const char* entry;  // the one entry its template accepts
    const char* reply;  // what that entry sends
};

class CorridorMovesTest : public GameLevelsFixture, public ::testing::WithParamInterface<LockCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 2));
        lock_ = Hub().OpenEventTemplate(GetParam().templatePath, false);
        ASSERT_NE(lock_, nullptr);
        moves_ = FindEventMoves(lock_->Type());
        ASSERT_NE(moves_, nullptr);
        Seconds(0.3f);
    }
    EventBase* lock_ = nullptr;
    const EventMoves* moves_ = nullptr;
};

TEST_P(CorridorMovesTest, TheTemplatesEntryIsMadeOnThePanelAndSendsItsReplyOnce) {
    tw::Ref<EventBase> alive = lock_;
    const std::vector<PanelEntry> entries = moves_->entries(*lock_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, GetParam().entry);
    entries[0].enter(*lock_);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), std::string(",") + GetParam().reply);
}

TEST_P(CorridorMovesTest, LeavingClosesThePanelWithoutAReply) {
    tw::Ref<EventBase> alive = lock_;
    moves_->leave(*lock_);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(Locks, CorridorMovesTest,
                         ::testing::Values(LockCase{"HairpinLock", "Templates/Game/Event/Series_1/2/HairpinLock",
                                                    "3142", "I_Complete_Cabinet"},
                                           LockCase{"LockboxKeypad", "Templates/Game/Event/Series_1/2/LockboxKeypad",
                                                    "2100", "I_Complete_Lockbox"}),
                         testsupport::CaseName{});

}  // namespace
