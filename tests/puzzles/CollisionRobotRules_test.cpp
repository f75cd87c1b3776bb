// The robot board's rules: the edges every wall type walls, where a slide
// stops (walls facing the robot, walls on the far edge, walls on its own
// cell, other robots), the exit, and the search over whole boards.
#include <gtest/gtest.h>

#include <vector>

#include "puzzles/BoardDirections.h"
#include "puzzles/CollisionRobotRules.h"
#include "support/case_names.h"

// Unity builds share one translation unit between test files, so the
// names used here stay in a namespace of this file's own.
namespace collision_robot_rules_test {
using namespace CollisionRobotRules;
using namespace BoardDirections;
using tw::Vec2;

constexpr float kCell = 100;

struct WallCase {
    const char* name;
    ObstaclesType type;
    // Which of up, down, left, right the piece stops on the way in and on
    // the way out.
    std::array<bool, 4> outWall, inWall;
};

class WallTypeTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallTypeTest, EdgesWalledForEachDirection) {
    const WallCase& c = GetParam();
    for (size_t d = 0; d < kAll.size(); ++d) {
        EXPECT_EQ(HasOutWall(c.type, kAll[d]), c.outWall[d]) << Name(kAll[d]);
        EXPECT_EQ(HasInWall(c.type, kAll[d]), c.inWall[d]) << Name(kAll[d]);
    }
    EXPECT_FALSE(HasOutWall(c.type, {1, 1}));
    EXPECT_FALSE(HasInWall(c.type, {0.5f, 0}));
}

// The edges of each type, as outWall and inWall: up, down, left, right.
INSTANTIATE_TEST_SUITE_P(Types, WallTypeTest,
                         ::testing::Values(WallCase{"Left", ObstaclesType::Left, {0, 0, 0, 1}, {0, 0, 1, 0}},
                                           WallCase{"Right", ObstaclesType::Right, {0, 0, 1, 0}, {0, 0, 0, 1}},
                                           WallCase{"Top", ObstaclesType::Top, {0, 1, 0, 0}, {1, 0, 0, 0}},
                                           WallCase{"Down", ObstaclesType::Down, {1, 0, 0, 0}, {0, 1, 0, 0}},
                                           WallCase{"LeftTop", ObstaclesType::LeftTop, {0, 1, 0, 1}, {1, 0, 1, 0}},
                                           WallCase{"LeftDown", ObstaclesType::LeftDown, {1, 0, 0, 1}, {0, 1, 1, 0}},
                                           WallCase{"RightTop", ObstaclesType::RightTop, {0, 1, 1, 0}, {1, 0, 0, 1}},
                                           WallCase{"RightDown", ObstaclesType::RightDown, {1, 0, 1, 0}, {0, 1, 0, 1}}),
                         testsupport::CaseName{});

struct SlideCase {
    const char* name;
    std::vector<Wall> walls;
    std::vector<Vec2> robots;  // the others
    Vec2 direction;
    std::optional<Vec2> stop;  // from (0, 0)
};

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, StopsWhereTheBoardWould) {
    const SlideCase& c = GetParam();
    EXPECT_EQ(SlideStop({0, 0}, kCell, c.direction, c.walls, c.robots), c.stop);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, SlideTest,
    ::testing::Values(
        // The piece three cells on walls its near edge: stop before its cell.
        SlideCase{
            "WallFacingTheRobotStopsItBeforeThePiece", {{{300, 0}, ObstaclesType::Left}}, {}, kRight, Vec2{200, 0}},
        // The far edge lets the robot into the piece's cell.
        SlideCase{"WallOnTheFarEdgeLetsItIntoThePiece", {{{300, 0}, ObstaclesType::Right}}, {}, kRight, Vec2{300, 0}},
        SlideCase{"CornerPieceLetsItInAndHoldsItAtItsBottomEdge",
                  {{{0, -200}, ObstaclesType::LeftDown}},
                  {},
                  kDown,
                  Vec2{0, -200}},
        SlideCase{"WallOnTheRobotsOwnCellHoldsItAtOnce", {{{0, 0}, ObstaclesType::Top}}, {}, kUp, Vec2{0, 0}},
        SlideCase{"NextCellWalledTowardsItHoldsItAtOnce", {{{-100, 0}, ObstaclesType::Right}}, {}, kLeft, Vec2{0, 0}},
        SlideCase{"WallBehindTheRobotIsNoStop",
                  {{{-100, 0}, ObstaclesType::Left}, {{400, 0}, ObstaclesType::Left}},
                  {},
                  kRight,
                  Vec2{300, 0}},
        SlideCase{"WallBesideThePathIsNoStop",
                  {{{200, 100}, ObstaclesType::Left}, {{400, 0}, ObstaclesType::Left}},
                  {},
                  kRight,
                  Vec2{300, 0}},
        SlideCase{
            "AnotherRobotStopsItInTheCellBefore", {{{0, 500}, ObstaclesType::Down}}, {{0, 300}}, kUp, Vec2{0, 200}},
        SlideCase{"TheNearerOfWallAndRobotCounts", {{{0, 300}, ObstaclesType::Down}}, {{0, 500}}, kUp, Vec2{0, 200}},
        SlideCase{"ARobotNextToItHoldsItAtOnce", {}, {{100, 0}}, kRight, Vec2{0, 0}},
        SlideCase{
            "NothingInTheWaySlidesForEver", {{{0, 300}, ObstaclesType::Top}}, {{300, 300}}, kRight, std::nullopt}),
    testsupport::CaseName{});

TEST(CollisionRobotRulesTest, HitTestMatchesWithinTenUnitsOfAStop) {
    std::vector<Wall> walls{{{300, 0}, ObstaclesType::Left}};
    EXPECT_EQ(HitTest({190.5f, 0}, kCell, kRight, walls, {}), (Vec2{200, 0}));
    EXPECT_EQ(HitTest({209.9f, 0}, kCell, kRight, walls, {}), (Vec2{200, 0}));
    EXPECT_EQ(HitTest({190, 0}, kCell, kRight, walls, {}), std::nullopt);
    EXPECT_EQ(HitTest({190.5f, 0}, kCell, kLeft, walls, {}), std::nullopt);
}

TEST(CollisionRobotRulesTest, OnlyTheFirstTwoRobotsOnTheExactExitAnswerOne) {
    const Vec2 exit{100, -200};
    EXPECT_EQ(CollisionRobotRules::Answer(std::vector<Vec2>{{100, -200}, {0, 0}}, exit), "1");
    EXPECT_EQ(CollisionRobotRules::Answer(std::vector<Vec2>{{0, 0}, {100, -200}}, exit), "1");
    EXPECT_EQ(CollisionRobotRules::Answer(std::vector<Vec2>{{0, 0}, {0, 100}, {100, -200}}, exit), "0");
    EXPECT_EQ(CollisionRobotRules::Answer(std::vector<Vec2>{{100, -100}, {0, 0}}, exit), "0");
    EXPECT_EQ(CollisionRobotRules::Answer(std::vector<Vec2>{{100.001f, -200}}, exit), "0");
}

// A closed room of 3 x 3 cells, x and y from -100 to 100, walled all round.
std::vector<Wall> Room() {
    std::vector<Wall> walls;
    for (float v : {-100.f, 0.f, 100.f}) {
        walls.push_back({{v, 100}, ObstaclesType::Top});
        walls.push_back({{v, -100}, ObstaclesType::Down});
        walls.push_back({{-100, v}, ObstaclesType::Left});
        walls.push_back({{100, v}, ObstaclesType::Right});
    }
    return walls;
}

TEST(CollisionRobotRulesTest, SolveFindsTheFewestSlides) {
    Layout layout{{{-100, 100}, {100, 100}}, {kCell, kCell}, Room(), {100, -100}, {"1"}};
    SearchOutcome outcome = Solve(layout);
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Solvable);
    EXPECT_EQ(outcome.moves, (std::vector<int>{4 + 1}));  // robot 1 slides down to the corner
}

TEST(CollisionRobotRulesTest, AnExitNoRobotCanStopOnIsUnsolvable) {
    // One robot in an empty room stops only in corners; the exit is the centre.
    Layout layout{{{-100, 100}}, {kCell}, Room(), {0, 0}, {"1"}};
    SearchOutcome outcome = Solve(layout);
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Unsolvable);
    EXPECT_EQ(outcome.states, 4u);
}

TEST(CollisionRobotRulesTest, TheThirdRobotOnTheExitSolvesNothing) {
    // Walls on the right of the middle column keep robots 0 and 1 on the
    // left; only robot 2, in the right column, can reach the exit.
    Layout layout{{{-100, 100}, {-100, 0}, {100, 100}}, {kCell, kCell, kCell}, Room(), {100, -100}, {"1"}};
    for (float y : {-100.f, 0.f, 100.f}) layout.walls.push_back({{0, y}, ObstaclesType::Right});
    EXPECT_EQ(Solve(layout).verdict, SearchOutcome::Verdict::Unsolvable);
    layout.answers = {"0"};  // a board that accepts the robots away from the exit
    EXPECT_EQ(Solve(layout).moves.size(), 1u);
}

TEST(CollisionRobotRulesTest, AnEndlessSlideIsNamedAndNotTaken) {
    Layout layout{{{0, 0}}, {kCell}, {{{0, 100}, ObstaclesType::Top}}, {0, 100}, {"1"}};
    std::optional<EndlessSlide> endless;
    SearchOutcome outcome = Solve(layout, kDefaultStateCap, &endless);
    EXPECT_EQ(outcome.verdict, SearchOutcome::Verdict::Solvable);
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->robot, 0u);
    EXPECT_EQ(endless->from, (Vec2{0, 0}));
    EXPECT_EQ(endless->direction, kDown);
}

}  // namespace collision_robot_rules_test
