// What the solver may do with the iron box's sliding picture beyond the
// layout it opens in (tests/solver/PanelEntries_test.cpp): after a slide of
// the player's, the entry is the fewest slides from where the tiles stand
// now.
#include <gtest/gtest.h>

#include <vector>

#include "puzzles/PuzzleSystem.h"
#include "solver/EventMoves.h"
#include "support/game_levels_fixture.h"

namespace chapel_moves_test {

class ChapelMovesTest : public GameLevelsFixture {};

TEST_F(ChapelMovesTest, TheEntryStartsFromWhereThePlayerLeftTheTiles) {
    ASSERT_TRUE(StartGameLevel(1, 5));
    Hub().SetEventData(PuzzleSystem::kPiecesIn, "true");
    auto* box = OpenPanel<PuzzleSystem>("Templates/Game/Event/Series_1/5/IronBox");
    ASSERT_NE(box, nullptr);
    Seconds(0.3f);
    box->ChangeClickItemPosition(box->TileOn(7));  // a slide on the way: one fewer is left
    const std::vector<PanelEntry> entries = FindEventMoves(box->Type())->entries(*box);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, "tap 4, tap 3, tap 6, tap 7, tap 4, tap 1, tap 0, tap 3, tap 4, tap 1, tap 2, tap 5, "
                                "tap 8");
    entries[0].enter(*box);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Complete_IronBox");
}

}  // namespace chapel_moves_test
