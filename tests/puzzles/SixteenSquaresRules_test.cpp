// The sixteen-tile boards' entries and how far an accepted entry lies
// from the start: quarter turns per tile, swaps per cycle, the start that
// needs a move that comes back, and entries no board can ever show.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "puzzles/SixteenSquaresRules.h"
#include "support/case_names.h"

// Unity builds share one translation unit between test files, so the
// names used here stay in a namespace of this file's own.
namespace sixteen_squares_rules_test {
using namespace SixteenSquaresRules;

TEST(SixteenSquaresRulesTest, EntriesAreWrittenAsTheBoardsShowThem) {
    std::vector<int> turns(kTileCount);
    for (int i = 0; i < kTileCount; ++i) turns[size_t(i)] = StartTurn(i);
    EXPECT_EQ(RotationAnswer(turns), "0123012301230123");
    std::vector<int> order(kTileCount);
    std::iota(order.begin(), order.end(), 0);
    EXPECT_EQ(SwapAnswer(order), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
}

struct ReachCase {
    const char* name;
    bool swap;  // the swap board, else the rotation board
    std::string answer;
    std::optional<size_t> fewestMoves;
};

class SixteenReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(SixteenReachTest, FewestMovesOrWhyNot) {
    const ReachCase& c = GetParam();
    Reach reach = c.swap ? ReachSwap(c.answer) : ReachRotation(c.answer);
    EXPECT_EQ(reach.moves ? std::optional(reach.moves->size()) : std::nullopt, c.fewestMoves);
    EXPECT_EQ(reach.whyNot.empty(), c.fewestMoves.has_value()) << reach.whyNot;
}

// The moves found lead to the entry: played on a board of numbers (or
// turns), they end on it.
TEST(SixteenSquaresRulesTest, TheMovesFoundShowTheEntry) {
    const std::string reversed = "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0";
    std::vector<int> board(kTileCount);
    std::iota(board.begin(), board.end(), 0);
    const Reach swaps = ReachSwap(reversed);
    for (int move : *swaps.moves) std::swap(board[size_t(move / kTileCount)], board[size_t(move % kTileCount)]);
    EXPECT_EQ(SwapAnswer(board), reversed);
    std::vector<int> turns(kTileCount);
    for (int i = 0; i < kTileCount; ++i) turns[size_t(i)] = StartTurn(i);
    const Reach taps = ReachRotation("3210321032103210");
    for (int place : *taps.moves) turns[size_t(place)] = (turns[size_t(place)] + 1) % kTurns;
    EXPECT_EQ(RotationAnswer(turns), "3210321032103210");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SixteenReachTest,
    ::testing::Values(
        // Tile turns start 0,1,2,3,...: all upright takes 0+3+2+1 per row.
        ReachCase{"RotationAllUpright", false, "0000000000000000", 24},
        ReachCase{"RotationOneTileOnFromTheStart", false, "1123012301230123", 1},
        ReachCase{"RotationTheStartItself", false, "0123012301230123", 4},
        ReachCase{"RotationTooShort", false, "012301230123012", std::nullopt},
        ReachCase{"RotationTurnFour", false, "4123012301230123", std::nullopt},
        ReachCase{"RotationWithCommas", false, "0,1,2,3,0,1,2,3,", std::nullopt},
        ReachCase{"SwapOnePair", true, "1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15", 1},
        ReachCase{"SwapReversed", true, "15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0", 8},
        ReachCase{"SwapOneLongCycle", true, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0", 15},
        ReachCase{"SwapTheStartItself", true, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", 2},
        ReachCase{"SwapANumberTwice", true, "0,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15", std::nullopt},
        ReachCase{"SwapNumberSixteen", true, "16,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", std::nullopt},
        ReachCase{"SwapWithSpaces", true, "0, 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", std::nullopt},
        ReachCase{"SwapLeadingZero", true, "00,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", std::nullopt},
        ReachCase{"SwapMinusZero", true, "-0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", std::nullopt},
        ReachCase{"SwapTrailingComma", true, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,", std::nullopt},
        ReachCase{"SwapFifteenNumbers", true, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14", std::nullopt},
        ReachCase{"SwapEmpty", true, "", std::nullopt}),
    testsupport::CaseName{});

}  // namespace sixteen_squares_rules_test
