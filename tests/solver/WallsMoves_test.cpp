// What the solver may do with word wheels (the records room's file
// cabinet): its password, entered on the live panel by turning each wheel
// to its word and confirming, and leaving it closed. The words are compared
// joined, so the wheels' words can split the password more than one way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/Wordpass.h"
#include "solver/EventMoves.h"
#include "support/game_levels_fixture.h"

namespace {

class WallsMovesTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 9));
        wheels_ = OpenPanel<Wordpass>("Templates/Game/Event/Series_1/9/LetterWheels");
        ASSERT_NE(wheels_, nullptr);
        moves_ = FindEventMoves(wheels_->Type());
        ASSERT_NE(moves_, nullptr);
        Seconds(0.3f);
    }
    std::string Shown() const {
        std::string shown;
        for (const tw::Ref<Word>& wheel : wheels_->words) shown += wheel->GetNowWord();
        return shown;
    }
    Wordpass* wheels_ = nullptr;
    const EventMoves* moves_ = nullptr;
};

TEST_F(WallsMovesTest, ThePasswordIsTurnedOnTheWheelsAndSendsItsReplyOnce) {
    tw::Ref<EventBase> alive = wheels_;
    const std::vector<PanelEntry> entries = moves_->entries(*wheels_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, "BELL");
    entries[0].enter(*wheels_);
    EXPECT_EQ(Shown(), "BELL");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Complete_FileCabinet");
}

// BELLS from (BE | B)(LL | EL)(L | X)(S | LS): starting with BE leaves LLS,
// which the third wheel cannot go on with, so only B, EL, L, S makes it.
TEST_F(WallsMovesTest, APasswordTheWheelsSplitOnlyOneWayIsFoundThatWay) {
    const std::vector<std::vector<std::string>> words = {{"BE", "B"}, {"LL", "EL"}, {"L", "X"}, {"S", "LS"}};
    ASSERT_EQ(wheels_->words.size(), words.size());
    for (size_t i = 0; i < words.size(); ++i) wheels_->words[i]->words = words[i];
    wheels_->password = "BELLS";
    const std::vector<PanelEntry> entries = moves_->entries(*wheels_);
    ASSERT_EQ(entries.size(), 1u);
    entries[0].enter(*wheels_);
    EXPECT_EQ(Shown(), "BELLS");
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Complete_FileCabinet");
}

TEST_F(WallsMovesTest, APasswordNoWordsMakeOffersNoEntryAndLeavingClosesThePanel) {
    wheels_->password = "ROBIN";
    EXPECT_TRUE(moves_->entries(*wheels_).empty());
    tw::Ref<EventBase> alive = wheels_;
    moves_->leave(*wheels_);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

}  // namespace
