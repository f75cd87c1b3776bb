// The iron box's sliding picture (level 1-5) as the game ships it, played
// by taps on its tiles and by the arrow keys: it opens only with its tiles
// in and not once solved, a tap slides only a tile beside the gap (every
// tap clicks), the whole picture locks the board and sends
// "I_Complete_IronBox" once, a close pressed while it does so cannot lose
// the solved box, and a second close press does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/text/terms.h"
#include "puzzles/PuzzleSystem.h"
#include "puzzles/PuzzleSystemRules.h"
#include "support/game_levels_fixture.h"

namespace puzzle_system_test {

constexpr const char* kBox = "Templates/Game/Event/Series_1/5/IronBox";
constexpr const char* kStart = "431762805";  // the template's layout, value by cell
// The fewest slides from it, by cell.
const std::vector<int> kSolution = {3, 4, 7, 6, 3, 0, 1, 4, 3, 0, 1, 2, 5, 8};

class PuzzleSystemTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
    PuzzleSystem* OpenWithTiles() {
        Hub().SetEventData(PuzzleSystem::kPiecesIn, "true");
        PuzzleSystem* box = OpenPanel<PuzzleSystem>(kBox);
        Seconds(0.3f);
        return box;
    }
    static std::string Layout(const PuzzleSystem& box) { return PuzzleSystemRules::Describe(box.CurrentLayout()); }
    static void TapCell(PuzzleSystem& box, int cell) { Tap(box.TileOn(cell)->GetNode()); }
    static void Press(tw::Key key) {
        tw::Input::KeyPressed(key);
        Frames(1);
        tw::Input::KeyReleased(key);
        Frames(1);
    }
    static int Clicks() {
        tw::Node* player = tw::Node::FindInScene("Audio/SoundEffect");
        if (!player || !player->GetComponent<tw::AudioPlayer>()) return 0;
        int clicks = 0;
        for (const std::string& played : player->GetComponent<tw::AudioPlayer>()->History())
            clicks += played == "play Audio/AnswerUp";
        return clicks;
    }
    // The grid places the tiles by their order: each stands at its place.
    static void ExpectTilesInGridOrder(const PuzzleSystem& box) {
        for (const tw::Ref<Puzzle_Item>& tile : box.puzzle_Items)
            EXPECT_EQ(tile->GetNode().SiblingIndex(), tile->GetPosition()) << tile->GetNode().Name();
    }
};

TEST_F(PuzzleSystemTest, WithoutItsTilesTheBoxSaysSoAndOpensNothing) {
    EXPECT_EQ(OpenPanel<PuzzleSystem>(kBox), nullptr);
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_I_Open_IronBox_DontHavePuzzle"));
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(PuzzleSystemTest, OnceSolvedTheBoxIsOpenedAlready) {
    Hub().ReplyTheAnswer(PuzzleSystem::kReply);
    UntilSettled();
    ASSERT_NE(Card("Photograph"), nullptr);
    Hub().SetEventData(PuzzleSystem::kPiecesIn, "true");
    EXPECT_EQ(OpenPanel<PuzzleSystem>(kBox), nullptr);
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get("Game_IsOpened"));
}

TEST_F(PuzzleSystemTest, OpensOnTheTemplatesLayoutWithTheGapAsValueEight) {
    PuzzleSystem* box = OpenWithTiles();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Layout(*box), kStart);
    EXPECT_EQ(box->GetEmptyItemPosition(), 6);
    EXPECT_EQ(box->emptyItem->GetValue(), 8);
    ExpectTilesInGridOrder(*box);
}

TEST_F(PuzzleSystemTest, ATapSlidesOnlyATileBesideTheGapAndEveryTapClicks) {
    PuzzleSystem* box = OpenWithTiles();
    ASSERT_NE(box, nullptr);
    const int before = Clicks();
    TapCell(*box, 5);  // the end of the row above: not beside the gap
    TapCell(*box, 4);  // diagonal
    EXPECT_EQ(Layout(*box), kStart);
    EXPECT_EQ(Clicks(), before + 2);
    TapCell(*box, 7);
    EXPECT_EQ(Layout(*box), "431762085");
    TapCell(*box, 4);
    EXPECT_EQ(Layout(*box), "431782065");
    EXPECT_EQ(Clicks(), before + 4);
    ExpectTilesInGridOrder(*box);
}

TEST_F(PuzzleSystemTest, TheArrowKeysSlideTheTileOnTheGapsFarSide) {
    PuzzleSystem* box = OpenWithTiles();
    ASSERT_NE(box, nullptr);
    Press(tw::Key::Up);  // nothing below the bottom row
    EXPECT_EQ(Layout(*box), kStart);
    Press(tw::Key::Down);  // the tile above slides down
    EXPECT_EQ(Layout(*box), "431862705");
    Press(tw::Key::Left);  // the tile to the right slides left
    EXPECT_EQ(Layout(*box), "431682705");
    Press(tw::Key::Right);
    EXPECT_EQ(Layout(*box), "431862705");
}

TEST_F(PuzzleSystemTest, TheWholePictureLocksTheBoardAndSendsItsReplyOnce) {
    tw::Ref<PuzzleSystem> box = OpenWithTiles();
    ASSERT_TRUE(box);
    for (int cell : kSolution) TapCell(*box, cell);
    EXPECT_TRUE(PuzzleSystemRules::IsWhole(box->CurrentLayout()));
    EXPECT_TRUE(box->isLock);
    const int clicks = Clicks();
    TapCell(*box, 5);  // beside the gap, but the board is locked
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_TRUE(PuzzleSystemRules::IsWhole(box->CurrentLayout()));
    EXPECT_EQ(SavedReplies(), "");  // the picture stays in sight first

    UntilSettled();
    EXPECT_FALSE(box);
    EXPECT_EQ(SavedReplies(), ",I_Complete_IronBox");
    EXPECT_NE(Card("Photograph"), nullptr);
    EXPECT_NE(Card("Key"), nullptr);
}

TEST_F(PuzzleSystemTest, ACloseWhileTheSolvedBoxOpensCannotLoseIt) {
    tw::Ref<PuzzleSystem> box = OpenWithTiles();
    ASSERT_TRUE(box);
    for (int cell : kSolution) TapCell(*box, cell);
    Tap(*box->GetNode().Find("Face/CloseButton"));
    Seconds(0.3f);
    ASSERT_TRUE(box);  // its own closing goes on
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Complete_IronBox");
    EXPECT_NE(Card("Photograph"), nullptr);
}

TEST_F(PuzzleSystemTest, TheCloseButtonClosesUnsolvedOnceAndKeepsNothing) {
    tw::Ref<PuzzleSystem> box = OpenWithTiles();
    ASSERT_TRUE(box);
    TapCell(*box, 7);
    tw::Node& close = *box->GetNode().Find("Face/CloseButton");
    Tap(close);
    Tap(close);
    EXPECT_TRUE(box->isClose);
    TapCell(*box, 8);  // closing: no more slides
    EXPECT_EQ(Layout(*box), "431762085");
    Seconds(0.5f);
    EXPECT_FALSE(box);
    EXPECT_EQ(SavedReplies(), "");

    PuzzleSystem* again = OpenWithTiles();  // each opening starts from the template's layout
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Layout(*again), kStart);
}

}  // namespace puzzle_system_test
