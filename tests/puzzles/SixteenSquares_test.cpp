// The rotation board in play: sixteen tiles made at every opening with the
// turns 0, 1, 2, 3 by place, each showing its own part of the picture; a
// tap turns a tile a quarter and judges at once; the shipped board solved
// with the taps its check finds.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "puzzles/SixteenSquares.h"
#include "support/board_fixture.h"

namespace sixteen_squares_test {

using tw::Vec2;

class SixteenSquaresTest : public BoardFixture {
protected:
    static std::string Tile(int place) { return "Device/Tiles/Tile" + std::to_string(place); }
};

TEST_F(SixteenSquaresTest, OpeningMakesSixteenTilesTurnedByPlaceWithoutJudging) {
    tw::LogCapture log;
    SixteenSquares& board = OpenBoard<SixteenSquares>("SixteenSquares");
    ASSERT_EQ(board.itemList.size(), 16u);
    for (int place = 0; place < 16; ++place) {
        const SixteenSquares_Item& tile = *board.itemList[size_t(place)];
        EXPECT_EQ(tile.itemIndex, place);
        EXPECT_EQ(tile.GetNumber(), std::to_string(place % 4));
        EXPECT_EQ(tile.GetNode().rect.localEulerAngles.z, -90.f * float(place % 4));
        EXPECT_EQ(&tile.GetNode(), &Part(board, Tile(place)));
    }
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 0);
    EXPECT_EQ(board.nowAnswer, "");
}

TEST_F(SixteenSquaresTest, EachTileShowsItsOwnPartOfThePicture) {
    SixteenSquares& board = OpenBoard<SixteenSquares>("SixteenSquares");
    // Cells of 128 with gaps of 4: neighbouring tiles stand 132 apart.
    EXPECT_EQ(board.itemList[0]->picture->rect.anchoredPosition, (Vec2{198, -198}));
    EXPECT_EQ(board.itemList[6]->picture->rect.anchoredPosition, (Vec2{-66, -66}));
    EXPECT_EQ(board.itemList[15]->picture->rect.anchoredPosition, (Vec2{-198, 198}));
}

TEST_F(SixteenSquaresTest, FourTapsBringATileBackAndEachTapIsJudged) {
    SixteenSquares& board = OpenBoard<SixteenSquares>("SixteenSquares");
    SixteenSquares_Item& tile = *board.itemList[1];
    tw::LogCapture log;
    std::vector<std::string> judged;
    for (int tap = 0; tap < 4; ++tap) {
        Press(board, Tile(1));
        judged.push_back(board.nowAnswer);
    }
    EXPECT_EQ(judged, (std::vector<std::string>{"0223012301230123", "0323012301230123", "0023012301230123",
                                                "0123012301230123"}));
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "點擊物品 1"), 4);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 4);
    EXPECT_EQ(tile.nowNumber, 1);
    EXPECT_EQ(tile.GetNode().rect.localEulerAngles.z, -90.f);
    Seconds(0.2f);
    EXPECT_EQ(tile.GetNode().rect.localScale, (tw::Vec3{1, 1, 1}));  // the landing dip is over
}

TEST_F(SixteenSquaresTest, TheShippedBoardIsSolvedByTheTapsItsCheckFinds) {
    SixteenSquares& board = OpenBoard<SixteenSquares>("SixteenSquares");
    tw::Ref<tw::Node> alive = &board.GetNode();
    const std::vector<std::string> solution = SolutionOf(board);
    for (const std::string& move : solution) {
        ASSERT_EQ(move.rfind("tap ", 0), 0u) << move;
        Press(board, Tile(std::stoi(move.substr(4))));
    }
    EXPECT_EQ(board.nowAnswer, "0000000000000000");
    // Taps while it closes turn nothing.
    Press(board, Tile(0));
    EXPECT_EQ(board.itemList[0]->nowNumber, 0);
    ExpectRepliedOnceAndGone(alive);
}

TEST_F(SixteenSquaresTest, EveryOpeningStartsFromTheSameTurns) {
    SixteenSquares& first = OpenBoard<SixteenSquares>("SixteenSquares");
    Press(first, Tile(0));
    SixteenSquares& second = OpenBoard<SixteenSquares>("SixteenSquares");
    EXPECT_EQ(second.itemList[0]->nowNumber, 0);
    EXPECT_EQ(first.itemList[0]->nowNumber, 1);
}

}  // namespace sixteen_squares_test
