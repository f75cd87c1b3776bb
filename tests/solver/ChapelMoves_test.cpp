// What the solver may do with the iron box's sliding picture: one entry,
// the fewest slides from the layout the box stands in now (after a slide
// of the player's too), tapped on the live tiles, which sends the box's
// reply once; and leaving it closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "puzzles/PuzzleSystem.h"
#include "solver/EventMoves.h"
#include "support/game_levels_fixture.h"

namespace chapel_moves_test {

class ChapelMovesTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
        Hub().SetEventData(PuzzleSystem::kPiecesIn, "true");
        box_ = OpenPanel<PuzzleSystem>("Templates/Game/Event/Series_1/5/IronBox");
        ASSERT_NE(box_, nullptr);
        moves_ = FindEventMoves(box_->Type());
        ASSERT_NE(moves_, nullptr);
        Seconds(0.3f);
    }
    PuzzleSystem* box_ = nullptr;
    const EventMoves* moves_ = nullptr;
};

TEST_F(ChapelMovesTest, TheFewestSlidesAreTappedOnTheTilesAndSendTheReplyOnce) {
    tw::Ref<EventBase> alive = box_;
    const std::vector<PanelEntry> entries = moves_->entries(*box_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, "tap 3, tap 4, tap 7, tap 6, tap 3, tap 0, tap 1, tap 4, tap 3, tap 0, tap 1, tap 2, "
                                "tap 5, tap 8");
    entries[0].enter(*box_);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Complete_IronBox");
}

TEST_F(ChapelMovesTest, TheEntryStartsFromWhereThePlayerLeftTheTiles) {
    box_->ChangeClickItemPosition(box_->TileOn(7));  // a slide on the way: one fewer is left
    const std::vector<PanelEntry> entries = moves_->entries(*box_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, "tap 4, tap 3, tap 6, tap 7, tap 4, tap 1, tap 0, tap 3, tap 4, tap 1, tap 2, tap 5, "
                                "tap 8");
    entries[0].enter(*box_);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Complete_IronBox");
}

TEST_F(ChapelMovesTest, LeavingClosesTheBoxWithoutAReply) {
    tw::Ref<EventBase> alive = box_;
    moves_->leave(*box_);
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

}  // namespace chapel_moves_test
