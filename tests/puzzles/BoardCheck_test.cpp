// The board checks: every shipped board solvable, a board that can never
// be solved named with its file and answer, what each board class reports
// of its own data (timing, robots and their pictures, slides without end,
// entries a sixteen-tile board can never show), and the lines the search's
// three verdicts give.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "puzzles/BoardCheck.h"
#include "puzzles/BoxMove.h"
#include "puzzles/CollisionRobot.h"
#include "puzzles/SixteenSquaresChange.h"

namespace board_check_test {

using tw::Vec2;

// Matches by substring, so a test can pin the telling part of a line and leave the rest free. An
// empty list mentions nothing.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class BoardCheckTest : public ::testing::Test {
protected:
    void SetUp() override { tw::Frame::Reset(); }
    // Tests here point the content folder at fixtures, so it goes back to the real content first
    // and the terms are then loaded from there.
    void TearDown() override {
        tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        tw::Terms::LoadAll();
        tw::Frame::Reset();
    }
    // A component on a node of its own, away from any scene.
    template <class T>
    T& Make(const std::string& name, tw::Node* parent = nullptr) {
        // Only a node without a parent goes into roots_. The vector may grow and move its
        // pointers, but the nodes stay where they are, so references handed out earlier remain
        // valid.
        tw::Node* node =
            parent ? parent->AddDetachedChild(name) : roots_.emplace_back(tw::Node::MakeDetached(name)).get();
        return *node->AddComponent<T>();
    }
    // The check is looked up by the component's type name and called at once, without a test of
    // the result, so pass only board types that BoardChecks knows.
    static BoardVerdict Check(const tw::Component& board) { return BoardChecks::Find(board.Type().name)(board); }

private:
    // Destroyed with the fixture, after TearDown, so the nodes still exist while the frame is
    // reset.
    std::vector<std::unique_ptr<tw::Node>> roots_;
};

TEST_F(BoardCheckTest, EveryShippedBoardIsSolvableAndSaysInHowManyMoves) {
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    std::vector<std::string> problems, notes;
    BoardChecks::CheckBoardTemplates(problems, &notes);
    // ADD_FAILURE does not end the test, so one run lists every problem of the shipped boards.
    for (const std::string& p : problems) ADD_FAILURE() << p;
    // The counts belong to the shipped layouts: a changed board that needs more or fewer moves
    // must have its line here changed too.
    for (const char* board :
         {"BoxMove.json: BoxMove: BoxMove: solvable in 9 moves",
          "CollisionRobot.json: CollisionRobot: CollisionRobot: solvable in 6 moves",
          "SixteenSquares.json: SixteenSquares: SixteenSquares: solvable in 24 moves",
          "SixteenSquaresChange.json: SixteenSquaresChange: SixteenSquaresChange: solvable in 8 moves"})
        EXPECT_TRUE(Mentions(notes, board)) << board << "\n" << ::testing::PrintToString(notes);
}

TEST_F(BoardCheckTest, ABoardThatCanNeverBeSolvedIsNamedWithItsFileAndAnswer) {
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/boards/content");
    std::vector<std::string> problems, notes;
    BoardChecks::CheckBoardTemplates(problems, &notes);
    // The whole list is compared, so an extra problem fails the test as well. The answer "11" asks
    // for both boxes on their own targets at once.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "Templates/Game/Event/Public/StuckCrates.json: StuckCrates: BoxMove.answers: no move from "
                            "the start layout ever reaches \"11\" (2 states searched)"}));
    EXPECT_TRUE(notes.empty());
}

TEST_F(BoardCheckTest, TheSearchsThreeVerdicts) {
    // It captures nothing, so the unary plus below can turn it into a plain function pointer.
    auto name = [](int move) { return "move " + std::to_string(move); };
    // The moves keep their order: {2, 0} becomes "move 2", then "move 0". The 7 is the number of
    // states searched.
    BoardVerdict solvable = BoardChecks::VerdictOfSearch({SearchOutcome::Verdict::Solvable, {2, 0}, 7}, {"1"}, +name);
    EXPECT_EQ(solvable.solution, (std::vector<std::string>{"move 2", "move 0"}));
    EXPECT_TRUE(solvable.problems.empty());
    // Running into the cap proves nothing either way, so the line speaks of a missing proof and
    // quotes each answer.
    EXPECT_EQ(
        BoardChecks::VerdictOfSearch({SearchOutcome::Verdict::CapReached, {}, 200000}, {"1", "2"}, +name).problems,
        (std::vector<std::string>{"answers: \"1\", \"2\" not reached before the search's cap of 200000 states; "
                                  "the board cannot be proven solvable"}));
    EXPECT_EQ(BoardChecks::VerdictOfSearch({SearchOutcome::Verdict::Unsolvable, {}, 1}, {}, +name).problems,
              (std::vector<std::string>{"answers: none, so the board can never be solved"}));
}

TEST_F(BoardCheckTest, ABoxBoardJudgedWhileItsBoxesSlideIsReported) {
    BoxMove& board = Make<BoxMove>("Boxes");
    auto& box = Make<BoxMove_Item>("Box", &board.GetNode());
    // Judged 0.6 s after the push, a box that slides for 1 s would still be on its way.
    box.movingTime = 1;  // with the default cdTime 0.6
    board.items.emplace_back(&box);
    // No target is added for the one box, which gives the second problem: a check goes on after
    // its first finding.
    board.answers = {"0"};
    BoardVerdict verdict = Check(board);
    EXPECT_TRUE(Mentions(verdict.problems, "items[0]: movingTime 1 s is not shorter than cdTime 0.6 s"));
    EXPECT_TRUE(Mentions(verdict.problems, "targetPositions: 0 targets for 1 boxes"));
}

TEST_F(BoardCheckTest, ARobotBoardsPicturesSpeedsAndEndlessSlidesAreReported) {
    CollisionRobot& board = Make<CollisionRobot>("Robots");
    auto& robot = Make<CollisionRobot_Item>("Robot", &board.GetNode());
    robot.movingSpeed = 0;
    robot.GetNode().rect.anchoredPosition = {100, -100};
    auto& wall = Make<CollisionRobot_Obstacles>("Wall", &board.GetNode());
    wall.GetNode().rect.anchoredPosition = {100, -200};
    // A Down piece walls the bottom edge of its cell, so the robot coming from (100, -100) enters
    // (100, -200) and stops there. Upwards there is no piece at all.
    wall.obstaclesType = CollisionRobotRules::ObstaclesType::Down;
    board.players.emplace_back(&robot);
    board.obstacles.emplace_back(&wall);
    board.answers = {"1"};
    BoardVerdict verdict = Check(board);
    EXPECT_TRUE(Mentions(verdict.problems, "playerImages: 0 selection pictures for 1 robots"));
    EXPECT_TRUE(Mentions(verdict.problems, "players[0]: movingSpeed 0 is not above 0"));
    EXPECT_TRUE(
        Mentions(verdict.problems, "players: robot 0 sliding up from (100, -100) meets nothing and never stops"));
    // An assertion, because the next line dereferences the solution.
    ASSERT_TRUE(verdict.solution);  // down onto the exit
    EXPECT_EQ(*verdict.solution, (std::vector<std::string>{"robot 0 down"}));
}

TEST_F(BoardCheckTest, ASwapBoardEntryNoBoardCanShowIsReportedWithWhy) {
    auto& board = Make<SixteenSquaresChange>("Swaps");
    board.itemPref = "Templates/Nowhere";
    // The first entry has three numbers, the second all sixteen; the expected line quotes the
    // entry it means.
    board.answers = {"0,1,2", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"};
    BoardVerdict verdict = Check(board);
    EXPECT_TRUE(Mentions(verdict.problems, "itemPref: no tile template \"Templates/Nowhere\""));
    EXPECT_TRUE(
        Mentions(verdict.problems, "answers: the board can never show \"0,1,2\" (it is not the numbers 0 to 15"));
    EXPECT_FALSE(verdict.solution);
}

}  // namespace board_check_test
