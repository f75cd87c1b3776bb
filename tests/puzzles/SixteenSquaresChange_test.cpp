// The swap board in play: numbered tiles made at every opening, the grid
// letting go of them, a tile selected and let go, two tiles sliding into
// each other's places and the board judged after each swap, taps during a
// swap, the swap's time, and the shipped board solved with the swaps its
// check finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/log.h"
#include "platform/ui/layout_group.h"
#include "puzzles/SixteenSquaresChange.h"
#include "support/board_fixture.h"
#include "support/case_names.h"

namespace sixteen_squares_change_test {

using tw::Vec2;

// Tile numbers listed by place, the form nowAnswer takes: the entry at position p is the number of
// the tile standing there.
const std::string kStart = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";

// Places and tiles are kept apart here: GetIndex is the place a tile stands on and changes with a
// swap, while GetNumber stays with the tile. The helpers take places.
class SixteenSquaresChangeTest : public BoardFixture {
protected:
    // The shipped board, its grid let go.
    SixteenSquaresChange& OpenSwapBoard() {
        SixteenSquaresChange& board = OpenBoard<SixteenSquaresChange>("SixteenSquaresChange");
        Seconds(0.1f);
        return board;
    }
    // The tile standing on `place` now.
    static SixteenSquaresChange_Item& On(const SixteenSquaresChange& board, int place) {
        // Searches by current place, because a position in itemList matches the place only until
        // the first swap.
        for (const auto& tile : board.itemList)
            if (tile->GetIndex() == place) return *tile;
        // Records the failure but still has to return a reference, so it falls back to the first
        // tile; the list must not be empty.
        ADD_FAILURE() << "no tile on " << place;
        return *board.itemList[0];
    }
    void TapPlace(const SixteenSquaresChange& board, int place) { Tap(On(board, place).GetNode()); }
    // Both arguments are places, so the same call made twice undoes itself. No tile may be
    // selected beforehand, or the first tap would complete that older pair.
    void Swap(const SixteenSquaresChange& board, int first, int second) {
        TapPlace(board, first);
        TapPlace(board, second);
        // Longer than the 0.7 second limit on a swap, so the slide is over, the board judged and
        // taps accepted again on return.
        Seconds(0.75f);
    }
};

TEST_F(SixteenSquaresChangeTest, TilesAreNumberedInPlaceOrderAndTheGridLetsGoOfThemAfterAFifthOfASecond) {
    SixteenSquaresChange& board = OpenBoard<SixteenSquaresChange>("SixteenSquaresChange");
    ASSERT_EQ(board.itemList.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(board.itemList[size_t(i)]->GetIndex(), i);
        EXPECT_EQ(board.itemList[size_t(i)]->m_text->text, std::to_string(i));
        EXPECT_EQ(board.itemList[size_t(i)]->GetNode().Name(), "Tile" + std::to_string(i));
    }
    auto* grid = board.itemParent->GetComponent<tw::GridLayout>();
    EXPECT_FALSE(grid->Enabled());
    // The places the grid gave them stay.
    EXPECT_EQ(On(board, 1).GetAnchoredPosition() - On(board, 0).GetAnchoredPosition(), (Vec2{132, 0}));
}

TEST_F(SixteenSquaresChangeTest, ATapBeforeTheGridLetsGoIsRefused) {
    // Made and opened by hand, since OpenBoard returns only once the grid is already off, too late
    // for this case.
    auto* board =
        dynamic_cast<SixteenSquaresChange*>(MakeFromTemplate("Templates/Game/Event/Public/SixteenSquaresChange"));
    ASSERT_NE(board, nullptr);
    Open(*board);
    Frames(2);
    tw::LogCapture log;
    board->OnItemClickEvent(0);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "不處理"), 1);
    // firstItem is true while the next tap would be the first of a pair, so the refused tap
    // selected nothing.
    EXPECT_TRUE(board->firstItem);
}

TEST_F(SixteenSquaresChangeTest, TappingTheSelectedTileAgainLetsItGoWithoutASwap) {
    SixteenSquaresChange& board = OpenSwapBoard();
    tw::LogCapture log;
    TapPlace(board, 5);
    EXPECT_FALSE(board.firstItem);
    EXPECT_EQ(board.firstItemIndex, 5);
    EXPECT_TRUE(On(board, 5).selectionMark->ActiveSelf());
    TapPlace(board, 5);
    EXPECT_TRUE(board.firstItem);
    EXPECT_FALSE(On(board, 5).selectionMark->ActiveSelf());
    // Outlasts the longest swap, so one started by mistake would have been judged and logged by
    // now.
    Seconds(0.8f);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "交換"), 0);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 0);
}

TEST_F(SixteenSquaresChangeTest, TwoTilesSlideIntoEachOthersPlacesAndTheBoardIsJudged) {
    SixteenSquaresChange& board = OpenSwapBoard();
    // Held by reference from here on: after the swap, On(board, 1) would find the other tile.
    SixteenSquaresChange_Item& first = On(board, 1);
    SixteenSquaresChange_Item& second = On(board, 14);
    const Vec2 firstStart = first.GetAnchoredPosition(), secondStart = second.GetAnchoredPosition();
    tw::LogCapture log;
    TapPlace(board, 1);
    TapPlace(board, 14);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "交換 1 , 14"), 1);
    EXPECT_EQ(board.systemType, SixteenSquaresChange::SystemType::ChangeItem);
    EXPECT_FALSE(first.selectionMark->ActiveSelf());
    // Both are drawn above the others, the second on top.
    const size_t tiles = board.itemParent->ChildCount();
    EXPECT_EQ(board.itemParent->Child(tiles - 2), &first.GetNode());
    EXPECT_EQ(board.itemParent->Child(tiles - 1), &second.GetNode());
    // Partway through the slide, so the tile should have left its own place without having reached
    // the other.
    Seconds(0.3f);
    const Vec2 between = first.GetAnchoredPosition();
    EXPECT_NE(between, firstStart);
    EXPECT_NE(between, secondStart);
    // Brings the wait to 0.75 seconds, past the 0.7 second limit.
    Seconds(0.45f);
    EXPECT_EQ(first.GetAnchoredPosition(), secondStart);
    EXPECT_EQ(second.GetAnchoredPosition(), firstStart);
    EXPECT_EQ(first.GetIndex(), 14);
    EXPECT_EQ(second.GetIndex(), 1);
    EXPECT_EQ(board.nowAnswer, "0,14,2,3,4,5,6,7,8,9,10,11,12,13,1,15");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "結果 : 0,14,2,3,4,5,6,7,8,9,10,11,12,13,1,15"), 1);
    // One wrong verdict for one swap: this order is not the answer.
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 1);
}

TEST_F(SixteenSquaresChangeTest, ATapDuringASwapIsIgnoredAndDoesNotBecomeTheNextSelection) {
    SixteenSquaresChange& board = OpenSwapBoard();
    TapPlace(board, 0);
    TapPlace(board, 15);
    tw::LogCapture log;
    TapPlace(board, 7);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "不處理"), 1);
    Seconds(0.75f);
    EXPECT_TRUE(board.firstItem);
    EXPECT_FALSE(On(board, 7).selectionMark->ActiveSelf());
    // Place 3 becomes a first selection, which shows the tap on 7 was dropped and not held back
    // until the swap ended.
    TapPlace(board, 3);
    EXPECT_EQ(board.firstItemIndex, 3);
}

TEST_F(SixteenSquaresChangeTest, SwappingThePairTwiceRestoresTheStartAndJudgesBothTimes) {
    SixteenSquaresChange& board = OpenSwapBoard();
    const Vec2 home = On(board, 2).GetAnchoredPosition();
    tw::LogCapture log;
    Swap(board, 2, 9);
    EXPECT_EQ(board.nowAnswer, "0,1,9,3,4,5,6,7,8,2,10,11,12,13,14,15");
    // Place 2 now holds tile 9 and place 9 holds tile 2, so the same two places bring both home.
    Swap(board, 2, 9);
    EXPECT_EQ(board.nowAnswer, kStart);
    // Sixteen numbers need fifteen commas, so none is left at the end after repeated judging.
    EXPECT_EQ(std::count(board.nowAnswer.begin(), board.nowAnswer.end(), ','), 15);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 2);
    EXPECT_EQ(On(board, 2).GetNumber(), 2);
    EXPECT_EQ(On(board, 2).GetAnchoredPosition(), home);
}

// One board speed and pair of places, with the swap time expected in the log.
struct SwapTime {
    const char* name;
    float speed;
    int first, second;
    const char* logged;  // the time, as logged
};

class SixteenSquaresSwapTimeTest : public SixteenSquaresChangeTest, public ::testing::WithParamInterface<SwapTime> {};

// Neighbours stand 132 apart: only a swift board swaps near tiles faster than 0.7 s.
TEST_P(SixteenSquaresSwapTimeTest, ASwapTakesTheDistanceOverTheSpeedButNeverMoreThanSevenTenths) {
    SixteenSquaresChange& board = OpenSwapBoard();
    // Set before the taps, because the time is expected in the log as soon as the second tap
    // returns.
    board.changeItemSpeed = GetParam().speed;
    tw::LogCapture log;
    TapPlace(board, GetParam().first);
    TapPlace(board, GetParam().second);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, GetParam().logged), 1);
}

// At speed 660, neighbours take 132 / 660 = 0.2 seconds, and the limit applies from a distance of
// 462 (0.7 * 660). At speed 1 even neighbours would need 132 seconds, so both pairs get 0.7.
INSTANTIATE_TEST_SUITE_P(Speeds, SixteenSquaresSwapTimeTest,
                         ::testing::Values(SwapTime{"FarTilesAtSpeedOne", 1, 0, 15, "0.7"},
                                           SwapTime{"NearTilesAtSpeedOne", 1, 0, 1, "0.7"},
                                           SwapTime{"NearTilesSwiftly", 660, 0, 1, "0.2"},
                                           SwapTime{"FarTilesSwiftly", 660, 0, 15, "0.7"}),
                         testsupport::CaseName{});

TEST_F(SixteenSquaresChangeTest, TheShippedBoardIsSolvedByTheSwapsItsCheckFinds) {
    SixteenSquaresChange& board = OpenSwapBoard();
    // Taken while the board exists, so that its removal after the reply can be noticed at the end.
    tw::Ref<tw::Node> alive = &board.GetNode();
    const std::vector<std::string> solution = SolutionOf(board);
    for (const std::string& move : solution) {
        int first = 0, second = 0;
        // Each move must read as "swap a b" with two places; anything else ends the test before a
        // wrong pair is tapped.
        ASSERT_EQ(std::sscanf(move.c_str(), "swap %d %d", &first, &second), 2) << move;
        Swap(board, first, second);
    }
    // The start reversed: place p holds tile 15 - p. This is read before the last check, which
    // expects the board to be gone.
    EXPECT_EQ(board.nowAnswer, "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0");
    ExpectRepliedOnceAndGone(alive);
}

}  // namespace sixteen_squares_change_test
