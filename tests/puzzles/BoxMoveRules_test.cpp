// The box board's move rule, its entry and its search: walls and boxes
// that hold boxes, rows held whole in any order, boxes that follow each
// other, and boards that can, cannot or may not be proven to be solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "puzzles/BoardDirections.h"
#include "puzzles/BoxMoveRules.h"
#include "support/case_names.h"

// Unity builds share one translation unit between test files, so the
// names used here stay in a namespace of this file's own.
namespace box_move_rules_test {
using namespace BoxMoveRules;
using BoardDirections::kLeft;
using BoardDirections::kRight;
using BoardDirections::kUp;
using tw::Vec2;

constexpr float kCell = 100;

std::vector<Box> BoxesAt(std::initializer_list<Vec2> places) {
    std::vector<Box> boxes;
    for (Vec2 p : places) boxes.push_back({p, kCell});
    return boxes;
}

std::vector<bool> All(size_t n, bool value) { return std::vector<bool>(n, value); }

struct RowCase {
    const char* name;
    std::vector<Vec2> boxes;  // in list order
    std::vector<Vec2> walls;
    Vec2 direction;
    std::vector<bool> free;
};

class BoxMoveRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BoxMoveRowTest, FreeBoxes) {
    const RowCase& c = GetParam();
    std::vector<Box> boxes;
    for (Vec2 p : c.boxes) boxes.push_back({p, kCell});
    EXPECT_EQ(FreeBoxes(boxes, c.walls, c.direction), c.free);
}

// A wall at x = 400; rows of boxes pushed right against it.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoxMoveRowTest,
    ::testing::Values(
        RowCase{"WallTwoUnitsAwayLetsTheBoxGo", {{0, 0}}, {{102, 0}}, kRight, {true}},
        RowCase{"WallJustUnderTwoUnitsAwayHoldsIt", {{0, 0}}, {{101.99f, 0}}, kRight, {false}},
        RowCase{"WallBesideThePathHoldsNothing", {{0, 0}}, {{100, 100}}, kRight, {true}},
        RowCase{"ThreeListedFromTheWall", {{300, 0}, {200, 0}, {100, 0}}, {{400, 0}}, kRight, All(3, false)},
        RowCase{"ThreeListedTowardsTheWall", {{100, 0}, {200, 0}, {300, 0}}, {{400, 0}}, kRight, All(3, false)},
        RowCase{"ThreeListedOutOfOrder", {{200, 0}, {100, 0}, {300, 0}}, {{400, 0}}, kRight, All(3, false)},
        RowCase{"FourListedFromTheWall", {{300, 0}, {200, 0}, {100, 0}, {0, 0}}, {{400, 0}}, kRight, All(4, false)},
        // Two passes would let the first box (the outermost) slide into the second.
        RowCase{"FourListedTowardsTheWall", {{0, 0}, {100, 0}, {200, 0}, {300, 0}}, {{400, 0}}, kRight, All(4, false)},
        RowCase{"SixListedTowardsTheWall",
                {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}, {300, 0}},
                {{400, 0}},
                kRight,
                All(6, false)},
        RowCase{"RowWithAGapMovesUpToTheGap", {{0, 0}, {100, 0}, {300, 0}}, {{400, 0}}, kRight, {true, true, false}},
        RowCase{"TwoSideBySideFollowEachOther", {{0, 0}, {100, 0}}, {}, kRight, {true, true}},
        RowCase{"TwoSideBySideListedTheOtherWay", {{100, 0}, {0, 0}}, {}, kRight, {true, true}},
        RowCase{"PushedAwayFromTheWallAllGo", {{100, 0}, {200, 0}, {300, 0}}, {{400, 0}}, kLeft, All(3, true)},
        RowCase{"HeldBoxHoldsTheOneBelowIt", {{0, 0}, {0, 100}}, {{0, 200}}, kUp, {false, false}}),
    testsupport::CaseName{});

TEST(BoxMoveRulesTest, NextPositionStepsOneWidthAlsoUpAndDown) {
    Box wide{{10, 20}, 80};
    EXPECT_EQ(NextPosition(wide, kUp), (Vec2{10, 100}));
    EXPECT_EQ(NextPosition(wide, kLeft), (Vec2{-70, 20}));
}

TEST(BoxMoveRulesTest, AnswerMarksTheBoxesOnTheirOwnTargets) {
    std::vector<Vec2> targets{{0, 0}, {100, 0}, {200, 0}};
    EXPECT_EQ(BoxMoveRules::Answer(std::vector<Vec2>{{0.5f, 0}, {200, 0}, {200, 0.99f}}, targets), "101");
    // A box a whole unit away, or on another box's target, is not on its own.
    EXPECT_EQ(BoxMoveRules::Answer(std::vector<Vec2>{{1, 0}, {0, 0}}, targets), "00");
    EXPECT_EQ(BoxMoveRules::Answer({}, targets), "");
    // A box without a target never counts.
    EXPECT_EQ(BoxMoveRules::Answer(std::vector<Vec2>{{0, 0}, {100, 0}}, std::vector<Vec2>{{0, 0}}), "10");
}

// A corridor of three cells between walls: x = 0, 100, 200.
Layout Corridor(std::vector<Vec2> boxes, std::vector<Vec2> targets, std::vector<std::string> answers) {
    Layout layout;
    for (Vec2 p : boxes) layout.boxes.push_back({p, kCell});
    for (float x : {-100.f, 300.f}) layout.walls.push_back({x, 0});
    for (float x : {0.f, 100.f, 200.f}) {
        layout.walls.push_back({x, 100});
        layout.walls.push_back({x, -100});
    }
    layout.targets = std::move(targets);
    layout.answers = std::move(answers);
    return layout;
}

TEST(BoxMoveRulesTest, SolveFindsTheFewestMoves) {
    SearchOutcome outcome = Solve(Corridor({{0, 0}}, {{200, 0}}, {"1"}));
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Solvable);
    EXPECT_EQ(outcome.moves, (std::vector<int>{3, 3}));  // right, right
}

TEST(BoxMoveRulesTest, AStartThatIsAlreadyAcceptedNeedsAMoveThatKeepsIt) {
    // Pushing up against the corridor's wall changes nothing and is judged.
    SearchOutcome outcome = Solve(Corridor({{0, 0}}, {{0, 0}}, {"1"}));
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Solvable);
    EXPECT_EQ(outcome.moves, (std::vector<int>{0}));  // up
}

TEST(BoxMoveRulesTest, BoxesThatMoveTogetherCannotBeParted) {
    // Two boxes side by side always move as one: they can never be two
    // cells apart.
    SearchOutcome outcome = Solve(Corridor({{0, 0}, {100, 0}}, {{0, 0}, {200, 0}}, {"11"}));
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Unsolvable);
    EXPECT_EQ(outcome.states, 2u);
}

TEST(BoxMoveRulesTest, AnOpenBoardStopsAtTheStateCap) {
    Layout open;
    open.boxes = BoxesAt({{0, 0}});
    open.targets = {{50, 50}};
    open.answers = {"1"};
    SearchOutcome outcome = Solve(open, 500);
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::CapReached);
    EXPECT_EQ(outcome.states, 500u);
}

}  // namespace box_move_rules_test
