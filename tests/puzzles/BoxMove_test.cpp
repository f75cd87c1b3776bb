// The box board in play: the shipped board solved with the moves its check
// finds, pushes refused while the board settles, boxes held by walls and
// by boxes (a row of four in either order), the slide and its judging, the
// arrow keys and the direction pad.
#include <gtest/gtest.h>

#include <cctype>

#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "puzzles/BoxMove.h"
#include "support/board_fixture.h"
#include "support/case_names.h"

namespace box_move_test {

using tw::Vec2;

constexpr float kSettle = 0.5f;  // the shipped board's cdTime (0.4 s) and its judging frame

class BoxMoveTest : public BoardFixture {
protected:
    // The pad's button for a move the check names ("up" -> "Device/Pad/Up/Face").
    static std::string PadButton(std::string move) {
        move[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(move[0])));
        return "Device/Pad/" + move + "/Face";
    }
    static std::vector<Vec2> Positions(const BoxMove& board) {
        std::vector<Vec2> positions;
        for (const auto& item : board.items) positions.push_back(item->GetPosition());
        return positions;
    }
    // A board made in code: boxes of width 100 at `boxes` (in list order),
    // walls at `walls`, each box's target where it stands.
    BoxMove& MakeBoard(const std::vector<Vec2>& boxes, const std::vector<Vec2>& walls) {
        BoxMove& board = MakeEvent<BoxMove>("Boxes");
        for (size_t i = 0; i < boxes.size(); ++i) {
            tw::Node* box = tw::Node::Create("Box" + std::to_string(i), &board.GetNode());
            box->rect.anchoredPosition = boxes[i];
            auto* item = box->AddComponent<BoxMove_Item>();
            item->movingTime = 0.25f;
            board.items.emplace_back(item);
            tw::Node* target = tw::Node::Create("Target" + std::to_string(i), &board.GetNode());
            target->rect.anchoredPosition = boxes[i];
            board.targetPositions.emplace_back(target);
        }
        for (Vec2 at : walls) {
            tw::Node* wall = tw::Node::Create("Wall", &board.GetNode());
            wall->rect.anchoredPosition = at;
            board.obstacles.emplace_back(wall->AddComponent<BoxMove_Obstacle>());
        }
        board.cdTime = 0.4f;
        board.answers = {"never"};
        board.replyAnswer = kReply;
        Open(board);
        return board;
    }
};

TEST_F(BoxMoveTest, TheShippedBoardIsSolvedByTheMovesItsCheckFinds) {
    BoxMove& board = OpenBoard<BoxMove>("BoxMove");
    tw::Ref<tw::Node> alive = &board.GetNode();
    const std::vector<std::string> solution = SolutionOf(board);
    tw::LogCapture log;
    for (const std::string& move : solution) {
        EXPECT_EQ(Replies(), 0) << "solved before " << move;
        Press(board, PadButton(move));
        Seconds(kSettle);
    }
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), int(solution.size()) - 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "正確"), 1);
    LockPanel* panel = board.GetNode().GetComponent<LockPanel>();
    EXPECT_EQ(panel->feedback->text, "The crates settle on their marks.");
    for (const auto& item : board.items) EXPECT_TRUE(item->onTargetMark->ActiveSelf());
    ExpectRepliedOnceAndGone(alive);
}

TEST_F(BoxMoveTest, APushWhileTheBoardSettlesIsRefusedAndThePushAfterItIsTaken) {
    BoxMove& board = OpenBoard<BoxMove>("BoxMove");
    tw::LogCapture log;
    board.OnDown();
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "(0, -1)"), 1);
    Seconds(0.3f);
    const std::vector<Vec2> settling = Positions(board);
    board.OnLeft();
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "無效"), 1);
    Seconds(kSettle);
    EXPECT_EQ(Positions(board), settling);
    board.OnLeft();
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "無效"), 1);
    EXPECT_EQ(board.moveType, BoxMove::MoveType::Moveing);
}

TEST_F(BoxMoveTest, ABoxSlidesOneWidthOverItsMovingTimeAndLandsExactly) {
    BoxMove& board = MakeBoard({{0, 0}}, {});
    BoxMove_Item& box = *board.items[0];
    board.OnRight();
    Seconds(0.125f);
    EXPECT_EQ(box.statue, BoxMove_Item::Statue::Moving);
    EXPECT_NEAR(box.GetPosition().x, 50, 4);
    Seconds(0.2f);
    EXPECT_EQ(box.GetPosition(), (Vec2{100, 0}));
    EXPECT_EQ(box.statue, BoxMove_Item::Statue::Idle);
}

TEST_F(BoxMoveTest, ABoxStillSlidingWhenTheBoardIsJudgedIsOffItsTarget) {
    // The defaults: judged 0.6 s after the push, the box slides for 1 s.
    BoxMove& board = MakeBoard({{0, 0}}, {});
    board.cdTime = 0.6f;
    board.items[0]->movingTime = 1;
    tw::Node* target = board.targetPositions[0].Get();
    target->rect.anchoredPosition = {100, 0};
    board.OnRight();
    Seconds(0.65f);
    EXPECT_EQ(board.nowAnswer, "0");
    EXPECT_NE(board.items[0]->GetPosition(), (Vec2{100, 0}));
}

TEST_F(BoxMoveTest, ABoxAgainstAWallStaysAndIsLoggedByName) {
    BoxMove& board = MakeBoard({{0, 0}, {0, 200}}, {{100, 0}});
    tw::LogCapture log;
    board.OnRight();
    Seconds(kSettle);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "Box0不能移動"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "Box1不能移動"), 0);
    EXPECT_EQ(Positions(board), (std::vector<Vec2>{{0, 0}, {100, 200}}));
    EXPECT_EQ(board.nowAnswer, "10");
}

struct RowOrder {
    const char* name;
    std::vector<Vec2> boxes;
};

class BoxMoveFourBoxRowTest : public BoxMoveTest, public ::testing::WithParamInterface<RowOrder> {};

// Four boxes against a wall stay whole, whichever end of the row is listed first.
TEST_P(BoxMoveFourBoxRowTest, AFourBoxRowPushedAgainstAWallStaysWhole) {
    BoxMove& board = MakeBoard(GetParam().boxes, {{400, 0}});
    const std::vector<Vec2> before = Positions(board);
    board.OnRight();
    Seconds(kSettle);
    EXPECT_EQ(Positions(board), before);
    board.OnLeft();
    Seconds(kSettle);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Positions(board)[i], (before[i] - Vec2{100, 0}));
}

INSTANTIATE_TEST_SUITE_P(Orders, BoxMoveFourBoxRowTest,
                         ::testing::Values(RowOrder{"FromTheWallOut", {{300, 0}, {200, 0}, {100, 0}, {0, 0}}},
                                           RowOrder{"TowardsTheWall", {{0, 0}, {100, 0}, {200, 0}, {300, 0}}}),
                         testsupport::CaseName{});

TEST_F(BoxMoveTest, TheArrowKeysPushTheBoard) {
    BoxMove& board = MakeBoard({{0, 0}}, {});
    tw::Input::KeyPressed(tw::Key::Up);
    Frames(1);
    tw::Input::KeyReleased(tw::Key::Up);
    Seconds(kSettle);
    EXPECT_EQ(board.items[0]->GetPosition(), (Vec2{0, 100}));
    tw::Input::KeyPressed(tw::Key::Left);
    Frames(1);
    tw::Input::KeyReleased(tw::Key::Left);
    Seconds(kSettle);
    EXPECT_EQ(board.items[0]->GetPosition(), (Vec2{-100, 100}));
}

TEST_F(BoxMoveTest, AnUnopenedBoardTakesNoKeys) {
    BoxMove& board = MakeEvent<BoxMove>("Boxes");
    tw::Input::KeyPressed(tw::Key::Up);
    Frames(1);
    tw::Input::KeyReleased(tw::Key::Up);
    EXPECT_EQ(board.moveType, BoxMove::MoveType::Idle);
}

TEST_F(BoxMoveTest, ASolvedBoardTakesNoMorePushes) {
    BoxMove& board = MakeBoard({{0, 0}}, {{0, 100}});
    board.answers = {"1"};
    board.OnUp();  // held by the wall: still on its target
    Seconds(kSettle);
    board.OnDown();  // while the solved board closes
    Frames(1);
    EXPECT_EQ(board.moveType, BoxMove::MoveType::Idle);
    EXPECT_EQ(board.items[0]->statue, BoxMove_Item::Statue::Idle);
    UntilSettled();
    EXPECT_EQ(Replies(), 1);
}

}  // namespace box_move_test
