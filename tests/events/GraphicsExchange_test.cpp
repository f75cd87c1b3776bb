// The exchange board: its paths as the markers show them, choosing and
// moving a piece, the taps that do nothing or drop the choice, the entry
// after a move, and the move that completes an answer.
#include <gtest/gtest.h>

#include "events/GraphicsExchange.h"
#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class PictureBoardTest : public LockFixture {
protected:
    GraphicsExchange& Lock() { return OpenLampLock<GraphicsExchange>("PictureBoard"); }
    static std::vector<int> Markers(const GraphicsExchange& lock) {
        std::vector<int> shown;
        for (size_t place = 0; place < lock.moveTips.size(); ++place)
            if (lock.moveTips[place]->ActiveSelf()) shown.push_back(static_cast<int>(place));
        return shown;
    }
    static void Move(GraphicsExchange& lock, int from, int to) {
        lock.OnClickeItem(from);
        lock.OnClickeItem(to);
    }
};

struct PathsCase {
    const char* name;
    int place;
    std::vector<int> neighbours;
};

class BoardPathsTest : public PictureBoardTest, public ::testing::WithParamInterface<PathsCase> {};

TEST_P(BoardPathsTest, ALonePieceMayMoveToEveryPlaceItsPathsJoin) {
    GraphicsExchange& lock = Lock();
    lock.items.resize(1);  // one piece on the board
    lock.items[0]->ChangePositionIndex(GetParam().place, lock.positions[static_cast<size_t>(GetParam().place)].Get());
    lock.OnClickeItem(GetParam().place);
    EXPECT_EQ(Markers(lock), GetParam().neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPathsTest,
    ::testing::Values(PathsCase{"Place0", 0, {2}}, PathsCase{"Place1", 1, {4}}, PathsCase{"Place2", 2, {0, 3}},
                      PathsCase{"Place3", 3, {2, 4, 5}}, PathsCase{"Place4", 4, {1, 3}}, PathsCase{"Place5", 5, {3, 7}},
                      PathsCase{"Place6", 6, {7, 9}}, PathsCase{"Place7", 7, {5, 6, 8}},
                      PathsCase{"Place8", 8, {7, 10}}, PathsCase{"Place9", 9, {6}}, PathsCase{"Place10", 10, {8}}),
    testsupport::CaseName{});

TEST_F(PictureBoardTest, PiecesStartTwoAtTheTopAndTwoAtTheBottom) {
    GraphicsExchange& lock = Lock();
    EXPECT_EQ(lock.nowAnswer, "01910");
    EXPECT_EQ(lock.items[2]->GetNode().Parent(), lock.positions[9].Get());
    EXPECT_TRUE(Markers(lock).empty());
}

TEST_F(PictureBoardTest, ChosenPieceShowsItsFreePlacesAndMovesThereAsAWrongEntry) {
    GraphicsExchange& lock = Lock();
    lock.OnClickeItem(0);
    EXPECT_EQ(lock.stepType, GraphicsExchange::StepType::Two);
    EXPECT_EQ(Markers(lock), (std::vector<int>{2}));
    EXPECT_TRUE(lock.selectMark->ActiveSelf());
    LogCapture log;
    lock.OnClickeItem(2);
    EXPECT_EQ(lock.nowAnswer, "21910");
    EXPECT_EQ(lock.items[0]->GetNode().Parent(), lock.positions[2].Get());
    EXPECT_EQ(lock.items[0]->GetNode().rect.anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    EXPECT_TRUE(Markers(lock).empty());
    EXPECT_EQ(TimesPlayed("Answer_Error"), 0);  // a move that opens nothing is no mistake
}

TEST_F(PictureBoardTest, PlaceBetweenTwoPiecesOffersOnlyItsFreeWay) {
    GraphicsExchange& lock = Lock();
    for (auto [from, to] : std::vector<std::pair<int, int>>{{9, 6}, {6, 7}, {7, 5}, {5, 3}, {0, 2}, {1, 4}})
        Move(lock, from, to);
    EXPECT_EQ(lock.nowAnswer, "24310");
    lock.OnClickeItem(3);  // pieces on 2 and 4 beside it
    EXPECT_EQ(Markers(lock), (std::vector<int>{5}));
}

TEST_F(PictureBoardTest, TapsThatMoveNothing) {
    GraphicsExchange& lock = Lock();
    auto& panel = *lock.GetNode().GetComponent<LockPanel>();
    lock.OnClickeItem(5);  // an empty place first: nothing
    EXPECT_EQ(lock.stepType, GraphicsExchange::StepType::One);
    LogCapture log;
    lock.OnClickeItem(0);
    lock.OnClickeItem(0);  // the chosen piece again drops the choice quietly
    EXPECT_EQ(log.Count(LogLevel::Info, "顯示不能移動"), 1);
    EXPECT_EQ(panel.feedback->color, panel.feedbackColor);
    lock.OnClickeItem(0);
    lock.OnClickeItem(5);  // not a neighbour
    EXPECT_EQ(log.Count(LogLevel::Info, "顯示不能移動"), 2);
    EXPECT_EQ(panel.feedback->color, panel.wrongColor);
    EXPECT_EQ(lock.stepType, GraphicsExchange::StepType::One);
    lock.OnClickeItem(9);
    lock.OnClickeItem(6);  // the choice was dropped, so this is a fresh one
    EXPECT_EQ(lock.nowAnswer, "01610");
    EXPECT_EQ(log.Count(LogLevel::Error, "有問題"), 0);
}

TEST_F(PictureBoardTest, MoveThatCompletesTheAnswerOpensItOnce) {
    GraphicsExchange& lock = Lock();
    Ref<GraphicsExchange> alive = &lock;
    // The star and the leaf change places; the star waits on 5.
    for (auto [from, to] : std::vector<std::pair<int, int>>{
             {9, 6}, {6, 7}, {7, 5}, {10, 8}, {8, 7}, {7, 6}, {6, 9}, {5, 7}, {7, 8}})
        Move(lock, from, to);
    EXPECT_EQ(SavedReplies(), "");
    Move(lock, 8, 10);
    EXPECT_EQ(lock.nowAnswer, "01109");
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    Move(lock, 0, 2);  // taken no more
    EXPECT_EQ(lock.nowAnswer, "01109");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

}  // namespace
