// The robot board in play: robots stopped by walls (facing them, on the far
// edge, on their own cell) and by robots, the look at the sliding robot
// every tenth of a second and the judging, only robots 0 and 1 on the exit,
// choices and directions refused mid-slide, slow frames, the selection
// pictures, the arrow keys, and the shipped board solved with the slides
// its check finds.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/CollisionRobot.h"
#include "support/board_fixture.h"
#include "support/case_names.h"

namespace collision_robot_test {

using tw::Vec2;
using Type = CollisionRobotRules::ObstaclesType;

struct Piece {
    Vec2 at;
    Type type;
};

// A closed room of five by five cells, -200 to 200 each way.
std::vector<Piece> Room() {
    // Twenty pieces in all. A corner cell gets two of them: (-200, 200) is walled by a Top and a
    // Left piece.
    std::vector<Piece> walls;
    for (float v : {-200.f, -100.f, 0.f, 100.f, 200.f}) {
        walls.push_back({{v, 200}, Type::Top});
        walls.push_back({{v, -200}, Type::Down});
        walls.push_back({{-200, v}, Type::Left});
        walls.push_back({{200, v}, Type::Right});
    }
    return walls;
}

// Shared by the plain tests and the parameterised ones below, so that all of them play on the same
// kind of board.
class CollisionRobotTest : public BoardFixture {
protected:
    // A board made in code: robots a cell (100) wide at `robots`, the
    // pieces of Room() and `walls`, the exit at the default (100, -200).
    CollisionRobot& MakeBoard(const std::vector<Vec2>& robots, const std::vector<Piece>& walls = {}) {
        CollisionRobot& board = MakeEvent<CollisionRobot>("Robots");
        // The order of `robots` is the order of players, so index i is also the number that
        // OnChangePlayer takes.
        for (size_t i = 0; i < robots.size(); ++i) {
            tw::Node* robot = tw::Node::Create("Robot" + std::to_string(i), &board.GetNode());
            robot->rect.anchoredPosition = robots[i];
            auto* item = robot->AddComponent<CollisionRobot_Item>();
            // At 60 frames a second this is 10 units a frame: a cell takes ten frames, the whole
            // room of 400 units forty.
            item->movingSpeed = 600;
            board.players.emplace_back(item);
        }
        std::vector<Piece> pieces = Room();
        pieces.insert(pieces.end(), walls.begin(), walls.end());
        for (const Piece& piece : pieces) {
            tw::Node* wall = tw::Node::Create("Wall", &board.GetNode());
            wall->rect.anchoredPosition = piece.at;
            auto* obstacle = wall->AddComponent<CollisionRobot_Obstacles>();
            obstacle->obstaclesType = piece.type;
            board.obstacles.emplace_back(obstacle);
        }
        board.answers = {"1"};
        board.replyAnswer = kReply;
        // Opened last, when robots, pieces and answers are all in place.
        Open(board);
        return board;
    }
    static Vec2 At(const CollisionRobot& board, size_t robot) { return board.players[robot]->GetPosition(); }
    // Plays until the board has judged the slide (at most 3 s).
    static void UntilJudged(const CollisionRobot& board) {
        // Returns at once on an idle board, so call it after a move has begun. When the 180 frames
        // run out it reports nothing; the expectations after it have to notice.
        for (int i = 0; i < 180 && board.moveType != CollisionRobot::MoveType::Idle; ++i) Frames(1);
    }
    static void Slide(CollisionRobot& board, size_t robot, Vec2 direction) {
        // The choice comes before the push because the board refuses it during a slide. The board
        // must be idle here.
        board.OnChangePlayer(static_cast<int>(robot));
        board.Rigidbody2DsMove(direction);
        UntilJudged(board);
    }
};

struct StopCase {
    const char* name;
    std::vector<Vec2> others;  // robots beside robot 0 at (0, 0)
    std::vector<Piece> walls;
    Vec2 direction;
    Vec2 stop;
};

// The parameter comes in through WithParamInterface because the fixture is already a test class;
// TestWithParam would add a second test base.
class CollisionRobotStopTest : public CollisionRobotTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CollisionRobotStopTest, TheRobotStopsOnTheLastFreeCell) {
    const StopCase& c = GetParam();
    // The sliding robot goes in first, so it is robot 0 whatever the case adds.
    std::vector<Vec2> robots{{0, 0}};
    robots.insert(robots.end(), c.others.begin(), c.others.end());
    CollisionRobot& board = MakeBoard(robots, c.walls);
    Slide(board, 0, c.direction);
    // Compared exactly: the robot has to stand on the cell's own position, not just within reach
    // of it.
    EXPECT_EQ(At(board, 0), c.stop);
    EXPECT_EQ(board.players[0]->statue, CollisionRobot_Item::Statue::Idle);
}

// In the second case the Down piece walls the edge by which the robot would enter (0, 200), so it
// stops at (0, 100). In the third the Top piece walls the far edge, so the robot enters (0, 100)
// and stops inside. The corner piece does the same with its right edge.
INSTANTIATE_TEST_SUITE_P(
    Stops, CollisionRobotStopTest,
    ::testing::Values(StopCase{"AtTheRoomsWall", {}, {}, BoardDirections::kUp, {0, 200}},
                      StopCase{"BeforeAWallThatFacesIt", {}, {{{0, 200}, Type::Down}}, BoardDirections::kUp, {0, 100}},
                      StopCase{
                          "InACellWalledOnItsFarEdge", {}, {{{0, 100}, Type::Top}}, BoardDirections::kUp, {0, 100}},
                      StopCase{"BeforeAnotherRobot", {{-200, 0}}, {}, BoardDirections::kLeft, {-100, 0}},
                      StopCase{"AtACornerPiece", {}, {{{100, 0}, Type::RightTop}}, BoardDirections::kRight, {100, 0}}),
    testsupport::CaseName{});

TEST_F(CollisionRobotTest, ARobotWalledInItsWayDoesNotMoveAndIsJudgedAtTheNextLook) {
    CollisionRobot& board = MakeBoard({{0, 0}}, {{{0, 0}, Type::Left}});
    tw::LogCapture log;
    board.OnLeft();
    // Five frames are about 0.083 s, just short of the first look at 0.1 s; the three frames below
    // bring it to about 0.133 s, past that look.
    Frames(5);
    EXPECT_EQ(At(board, 0), (Vec2{0, 0}));
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "結束移動"), 0);
    Frames(3);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "結束移動"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(board.nowAnswer, "0");
    EXPECT_EQ(board.moveType, CollisionRobot::MoveType::Idle);
}

struct ExitCase {
    const char* name;
    std::vector<Vec2> robots;
    std::vector<Piece> walls;
    size_t slides;  // the robot that slides down from (100, 200)
    const char* answer;
};

class CollisionRobotExitTest : public CollisionRobotTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CollisionRobotExitTest, OnlyRobotZeroOrOneOnTheExactExitAnswersOne) {
    const ExitCase& c = GetParam();
    CollisionRobot& board = MakeBoard(c.robots, c.walls);
    Slide(board, c.slides, BoardDirections::kDown);
    EXPECT_EQ(board.nowAnswer, c.answer);
    // Gives a reply the time to arrive, so that a count of 0 means none came.
    UntilSettled();
    // The std::string makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(Replies(), c.answer == std::string("1") ? 1 : 0);
}

// Column 100 ends on the exit (100, -200), where the room's Down piece stops a robot. Robot 2
// stands there too and still answers "0". In the last case a Down piece at (100, -100) stops robot
// 0 one cell short.
INSTANTIATE_TEST_SUITE_P(
    Exits, CollisionRobotExitTest,
    ::testing::Values(ExitCase{"RobotZero", {{100, 200}, {-200, 0}, {0, 0}}, {}, 0, "1"},
                      ExitCase{"RobotOne", {{-200, 0}, {100, 200}, {0, 0}}, {}, 1, "1"},
                      ExitCase{"RobotTwo", {{-200, 0}, {0, 0}, {100, 200}}, {}, 2, "0"},
                      ExitCase{"RobotZeroACellAbove", {{100, 200}, {-200, 0}}, {{{100, -100}, Type::Down}}, 0, "0"}),
    testsupport::CaseName{});

// Choosing another robot mid-slide would make the board watch a robot that
// stands still: it would judge, and take a new direction, while the first
// still slides.
TEST_F(CollisionRobotTest, AnotherRobotCannotBeChosenWhileOneSlides) {
    // Robot 1 waits in the opposite corner, out of row 200, so robot 0 has the full 400 units to
    // slide.
    CollisionRobot& board = MakeBoard({{-200, 200}, {200, -200}});
    tw::LogCapture log;
    board.OnRight();
    Frames(2);
    board.OnChangePlayer(1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "無效"), 1);
    EXPECT_EQ(board.selectPlayer, 0);
    // With the two frames before, that is about 20 of the 40 frames the slide takes, so robot 0 is
    // roughly halfway.
    Seconds(0.3f);  // several looks while robot 0 still slides
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "結束移動"), 0);
    EXPECT_TRUE(board.players[0]->IsMoving());
    UntilJudged(board);
    EXPECT_EQ(At(board, 0), (Vec2{200, 200}));
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "結束移動"), 1);
    // The same choice is taken once the slide has been judged, so the refusal lasts no longer than
    // the slide.
    board.OnChangePlayer(1);
    EXPECT_EQ(board.selectPlayer, 1);
}

TEST_F(CollisionRobotTest, ADirectionWhileARobotSlidesIsRefused) {
    CollisionRobot& board = MakeBoard({{-200, 0}});
    tw::LogCapture log;
    board.OnRight();
    Frames(2);
    board.OnUp();
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "無效"), 1);
    UntilJudged(board);
    // Still in row 0: the refused direction is dropped, not kept for after the slide.
    EXPECT_EQ(At(board, 0), (Vec2{200, 0}));
}

TEST_F(CollisionRobotTest, ASlowFrameDoesNotCarryARobotThroughAWall) {
    CollisionRobot& board = MakeBoard({{-200, 0}}, {{{0, 0}, Type::Right}});
    board.OnRight();
    // From -200 the steps would lead to -140, -80, -20 and then 40, never within ten units of the
    // stop at 0. Testing only the place reached each frame would miss it.
    for (int i = 0; i < 5; ++i) tw::Frame::Run(0.1f);  // 60 units a frame, more than a stop's reach
    EXPECT_EQ(At(board, 0), (Vec2{0, 0}));
    EXPECT_FALSE(board.players[0]->IsMoving());
}

TEST_F(CollisionRobotTest, TheArrowKeysSlideTheChosenRobot) {
    CollisionRobot& board = MakeBoard({{0, 0}, {100, 100}});
    board.OnChangePlayer(1);
    tw::Input::KeyPressed(tw::Key::Left);
    // The key stays down for one whole frame, so the board can see it in its own update.
    Frames(1);
    tw::Input::KeyReleased(tw::Key::Left);
    UntilJudged(board);
    EXPECT_EQ(At(board, 1), (Vec2{-200, 100}));
    EXPECT_EQ(At(board, 0), (Vec2{0, 0}));
}

TEST_F(CollisionRobotTest, TheChosenRobotsPictureIsClearAndFramedTheOthersFaded) {
    CollisionRobot& board = OpenBoard<CollisionRobot>("CollisionRobot");
    // The frame is the first child of each picture's node.
    auto framed = [&](size_t i) { return board.playerImages[i]->GetNode().Child(0)->ActiveSelf(); };
    EXPECT_EQ(board.selectPlayer, 0);
    EXPECT_TRUE(framed(0));
    EXPECT_FALSE(framed(1));
    // The buttons count from 1 and the robots from 0, so Choose3 selects robot 2.
    Press(board, "Device/Choose/Choose3");
    EXPECT_EQ(board.selectPlayer, 2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(framed(i), i == 2) << i;
        EXPECT_EQ(board.playerImages[i]->alpha, i == 2 ? 1.f : 0.5f) << i;
    }
}

TEST_F(CollisionRobotTest, TheShippedBoardIsSolvedByTheSlidesItsCheckFinds) {
    CollisionRobot& board = OpenBoard<CollisionRobot>("CollisionRobot");
    // Taken before the board is solved, to tell afterwards whether its node is gone.
    tw::Ref<tw::Node> alive = &board.GetNode();
    const std::vector<std::string> solution = SolutionOf(board);
    for (const std::string& move : solution) {
        // A move such as "robot 0 down" gives 0 and "down", then "Down" for the button's name. The
        // 7 in the format leaves room for the closing zero in the eight characters.
        int robot = 0;
        char direction[8] = {};
        ASSERT_EQ(std::sscanf(move.c_str(), "robot %d %7s", &robot, direction), 2) << move;
        direction[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(direction[0])));
        Press(board, "Device/Choose/Choose" + std::to_string(robot + 1));
        Press(board, std::string("Device/Pad/") + direction + "/Face");
        UntilJudged(board);
    }
    // Read before the next call, which expects the board to be gone.
    EXPECT_EQ(board.nowAnswer, "1");
    ExpectRepliedOnceAndGone(alive);
}

TEST_F(CollisionRobotTest, ResetPlayerAndObsGathersTheRobotsAndPiecesOfTheGroups) {
    CollisionRobot& board = MakeEvent<CollisionRobot>("Robots");
    tw::LogCapture log;
    // Without the two groups the call logs an error and the board can be used again: the second
    // call below, with both groups made, fills the lists.
    board.ResetPlayerAndObs();
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "needs the groups PlayerGroup and ObstaclesGroup"), 1);
    tw::Node* robots = tw::Node::Create("PlayerGroup", &board.GetNode());
    tw::Node* walls = tw::Node::Create("ObstaclesGroup", &board.GetNode());
    for (int i = 0; i < 2; ++i) tw::Node::Create("Robot", robots)->AddComponent<CollisionRobot_Item>();
    tw::Node* inactive = tw::Node::Create("Wall", walls);
    auto* piece = inactive->AddComponent<CollisionRobot_Obstacles>();
    // An inactive piece has to be gathered like an active one.
    inactive->SetActive(false);
    board.ResetPlayerAndObs();
    EXPECT_EQ(board.players.size(), 2u);
    ASSERT_EQ(board.obstacles.size(), 1u);
    EXPECT_EQ(board.obstacles[0].Get(), piece);
}

}  // namespace collision_robot_test
