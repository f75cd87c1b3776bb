// The level scene: its start (waiting for the tables, new and continued
// games, the covers), the way out, content faults met in play, the scene
// data itself, and a scripted play through the headless driver.
#include <gtest/gtest.h>

#include <sstream>

#include "data/GameData.h"
#include "data/PD.h"
#include "data/PlayerData.h"
#include "engine/LevelEntry.h"
#include "frontend/UTweenAlpha.h"
#include "platform/backends/headless/driver.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/io/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/level_fixture.h"

using namespace tw;

namespace {

// Adds to the level fixture the lookups and the ready-made save that the start and exit tests
// share.
class LevelStartTest : public LevelFixture {
protected:
    // The result is dereferenced unchecked, so the path must exist in the loaded scene.
    static Node& Find(const char* path) { return *Node::FindInScene(path); }
    static bool MaskFading() { return Find("Canvas/MaskGroup/Mask").GetComponent<UTweenAlpha>()->Enabled(); }
    // Writes a record for level 1-1 through Save(), so it is there before the scene loads. The
    // save text holds an answer with a comma before it, as in ",I_Look_Door".
    static void SaveLevel(const std::string& save) {
        PlayerData& record = *PlayerData::Create();
        record.tempSeries = 1;
        record.tempLevel = 1;
        record.tempLevelData = save;
        record.Save();
    }
};

TEST_F(LevelStartTest, TheBlackCoverStaysUntilTheTablesAreThere) {
    ASSERT_TRUE(Scene::LoadNow("GameScene"));
    // Cleared after the load but before the first frame, so the scene starts its wait without
    // tables. Thirty frames are half a second, several of its looks.
    PD::isLoadComplete = false;
    Frames(30);
    EXPECT_TRUE(Find("Canvas/StartBlack").ActiveSelf());
    EXPECT_TRUE(CardKeys().empty());
    EXPECT_EQ(Find("Canvas/TopBar/Title").GetComponent<Label>()->text, "");

    PD::isLoadComplete = true;
    // Seven frames are about 0.117 s, just over the interval between looks.
    Frames(7);  // the next look, 0.1 s later
    EXPECT_FALSE(Find("Canvas/StartBlack").ActiveSelf());
    EXPECT_EQ(CardKeys().size(), 5u);
    EXPECT_EQ(Find("Canvas/TopBar/Title").GetComponent<Label>()->text, "The Cellar");
}

TEST_F(LevelStartTest, ANewGameEmptiesTheSaveThenTypesTheStartTextThenFadesTheCover) {
    // The save is for the very level being started, and it must go all the same. The test relies
    // on the fixture leaving isNewGame true.
    SaveLevel(",I_Look_Door");
    ASSERT_TRUE(Scene::LoadNow("GameScene"));
    Frames(1);
    EXPECT_EQ(PlayerData::Create()->tempLevelData, "");
    // -1 stands for no saved level.
    EXPECT_EQ(PlayerData::Create()->tempLevel, -1);
    EXPECT_TRUE(Find("Canvas/MaskGroup").ActiveSelf());
    // The first level of a series offers the tutorial to a player never asked.
    EXPECT_TRUE(Find("Canvas/TopBar/TutorialButton").ActiveSelf());

    int frames = 0;
    // Bounded at 600 frames, ten seconds, so a fade that never starts fails the checks below
    // instead of hanging.
    while (!MaskFading() && frames++ < 600) {
        Frames(1);
        // Asked again because the frame just run may have started the fade.
        if (!MaskFading()) {
            EXPECT_NE(ResultShown(), "");  // typing began before the fade
        }
    }
    EXPECT_EQ(ResultShown(), "Go.");
    // The level counts as ready only when the cover is gone, not when its text is complete.
    EXPECT_FALSE(Hub().IsLevelReady());
    frames = 0;
    while (Find("Canvas/MaskGroup").ActiveSelf() && frames < 600) {
        Frames(1);
        ++frames;
    }
    // The fade takes 90 frames, with two frames of tolerance.
    EXPECT_NEAR(frames / 60.f, 1.5f, 2 / 60.f);
    EXPECT_TRUE(Hub().IsLevelReady());
}

// The cards show through the fading cover; they take taps as soon as they
// show more than the cover hides them, not only once it is gone.
TEST_F(LevelStartTest, TheFadingCoverLetsTapsThroughOnceItIsHalfTransparent) {
    ASSERT_TRUE(Scene::LoadNow("GameScene"));
    for (int i = 0; i < 600 && !MaskFading(); ++i) Frames(1);
    ASSERT_TRUE(MaskFading());
    // Held by reference, so alpha is read afresh on each pass of the loop below.
    const Image& cover = *Find("Canvas/MaskGroup/Mask").GetComponent<Image>();
    // The fade has only just begun, so the cover must still swallow this tap. The Door card goes
    // to the third slot, index 2.
    Tap(Card("Door")->GetNode());
    EXPECT_EQ(Hub().replys[2], "") << "taken through a cover at opacity " << cover.alpha;

    for (int i = 0; i < 120 && cover.alpha > 0.5f; ++i) Frames(1);
    Frames(1);  // the hub's next look lets the taps through
    Tap(Card("Door")->GetNode());
    EXPECT_EQ(Hub().replys[2], "Door");
    EXPECT_TRUE(Find("Canvas/MaskGroup").ActiveSelf()) << "the cover was already gone";
    // Together with the check above, this shows that the tap got through while the cover could
    // still be seen.
    EXPECT_GT(cover.alpha, 0.3f);
}

TEST_F(LevelStartTest, AContinuedGameReplaysTheSaveBeforeTheCoverFadesAndTypesNothing) {
    SaveLevel(",I_Look_Door");
    // Both the save and this flag have to be in place before the scene loads, as they decide how
    // it starts.
    GameData::isNewGame = false;
    ASSERT_TRUE(Scene::LoadNow("GameScene"));
    // One frame is enough for the whole replay: the coin is already given and the fade already
    // running.
    Frames(1);
    EXPECT_TRUE(Hub().HasItem("Coin"));
    EXPECT_TRUE(Find("Canvas/MaskGroup").ActiveSelf());
    EXPECT_TRUE(MaskFading());
    EXPECT_EQ(ResultShown(), "A door.");  // the last reply's text, shown whole at once
    EXPECT_FALSE(Find("Canvas/FinshResultText").ActiveSelf());
    // Just longer than the fade of 1.5 s.
    Seconds(1.6f);
    EXPECT_FALSE(Find("Canvas/MaskGroup").ActiveSelf());
    // Replayed answers must not be recorded again, or the save would grow to
    // ",I_Look_Door,I_Look_Door" with each continue.
    EXPECT_EQ(PlayerData::Create()->tempLevelData, ",I_Look_Door");
}

TEST_F(LevelStartTest, TheSkipControlFinishesTheTypingAtOnce) {
    ASSERT_TRUE(StartLevel());
    // Three cards make a full answer; the reply starts with the third tap, without a separate
    // confirmation.
    TapCard("I");
    TapCard("Look");
    TapCard("Door");
    Node& skip = Find("Canvas/FinshResultText");
    ASSERT_TRUE(skip.ActiveSelf());
    Tap(skip);
    auto* shown = Find("Canvas/ResultPanel/ResultText/Text").GetComponent<Label>();
    EXPECT_EQ(shown->visibleCharacters, shown->CharacterCount());
    EXPECT_FALSE(skip.ActiveSelf());
}

TEST_F(LevelStartTest, TheMenuButtonLeavesTheLevelAndKeepsItsSave) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Look", "Door");
    // The button loads the scene named here.
    Hub().backToMenuScene = "Menu";
    Tap(Find("Canvas/TopBar/MenuButton"));
    EXPECT_EQ(Scene::Name(), "Menu");
    PlayerData::Reset();  // as the next run reads the record
    EXPECT_EQ(PlayerData::Create()->tempLevelData, ",I_Look_Door");
    EXPECT_EQ(PlayerData::Create()->tempLevel, 1);
}

// An answer that runs into one content fault, with the exact message expected. The name becomes
// part of the test's name.
struct FaultCase {
    const char* name;
    const char* reply;  // an answer of the broken level 1-2
    const char* error;  // what is reported
};

class LevelFaultTest : public LevelStartTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LevelFaultTest, IsReportedAndTheLevelGoesOn) {
    ASSERT_TRUE(StartLevel(2));
    // Capturing starts once the level is up, so messages from the start are not counted.
    LogCapture log;
    // Given as a finished key, which skips the card taps and the slots.
    Hub().ReplyTheAnswer(GetParam().reply);
    UntilSettled();
    // Counted before the next answer, because I_Open_Door reports a fault of its own and would add
    // to the count in the row that tests it.
    EXPECT_EQ(log.Count(LogLevel::Error, GetParam().error), 1) << GetParam().reply;
    Hub().ReplyTheAnswer("I_Open_Door");  // the level still answers
    UntilSettled();
    EXPECT_NE(PlayerData::Create()->tempLevelData.find("I_Open_Door"), std::string::npos);
}

// The faults differ in reach. A missing card or event template costs only that part of the
// outcome, while an outcome with the wrong number of fields is skipped altogether.
INSTANTIATE_TEST_SUITE_P(
    Level1_2, LevelFaultTest,
    ::testing::Values(
        FaultCase{"CardNotInTheItemTable", "I_Look_Door",
                  "Data/LevelData/Item_1_2.txt: Ghost: the card is not in the item table; it is not given"},
        FaultCase{"EventWithoutTemplate", "I_Open_Door",
                  "Data/LevelData/Game_1_2.txt: trigger event Nowhere: no template at "
                  "Templates/Game/Event/Series_1/2/Nowhere or Templates/Game/Event/Public/Nowhere"},
        FaultCase{"OutcomeOfEightFields", "I_Open_Box",
                  "Data/LevelData/Game_1_2.txt: I_Open_Box: the outcome "
                  "\"Null_Null_Null_Null_Null_Null_Two_Parts\" has 8 fields, not 7; skipped"}),
    testsupport::CaseName{});

TEST_F(LevelStartTest, HintRowsOutOfOrderAreReported) {
    ASSERT_TRUE(StartLevel(2));
    LogCapture log;
    Tap(Find("Canvas/TopBar/HintButton"));
    // The fixture numbers its hint rows 1, 3 and 4. Rows are fetched by number, so only 2 is
    // missing, and one error is expected.
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Tip_1_2.txt: 2: no such row; hint rows must be numbered 1 to 3"),
              1);
}

TEST_F(LevelStartTest, ALevelWithTablesMissingStillStarts) {
    // Here the capture begins before the level starts, since the missing item table is reported
    // during the start.
    LogCapture log;
    ASSERT_TRUE(StartLevel(3));
    EXPECT_FALSE(Find("Canvas/StartBlack").ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Item_1_3.txt: the item table is not loaded"), 1);
    EXPECT_TRUE(CardKeys().empty());
    Tap(Find("Canvas/TopBar/HintButton"));
    // Checked after the tap on the hint button, which is when the hint table is needed.
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Tip_1_3.txt: the hint table is not loaded"), 1);
}

// The title stands between the menu button and the tutorial's "!" badge
// with room on either side, and its text stays inside its rectangle.
TEST_F(LevelStartTest, TheTitleKeepsClearOfTheBadgeAndTheMenuButton) {
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(Find("Canvas/TopBar/TutorialButton").ActiveSelf()) << "the fixture level offers the tutorial";
    const Rect title = Find("Canvas/TopBar/Title").ScreenRect();
    const Rect badge = Find("Canvas/TopBar/TutorialButton").ScreenRect();
    const Rect menu = Find("Canvas/TopBar/MenuButton").ScreenRect();
    // The gap runs from the title's right edge to the badge's left edge; the next line measures
    // the other side the same way.
    EXPECT_GE(badge.x - (title.x + title.width), 12) << "room before the badge";
    EXPECT_GE(title.x - (menu.x + menu.width), 12) << "room after the menu button";
    const TextLayout& layout = Find("Canvas/TopBar/Title").GetComponent<Label>()->Layout();
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_FALSE(layout.truncated);
    // The small allowance absorbs float rounding in the measured widths.
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, title.width + 1e-3f);
}

TEST_F(LevelStartTest, APlayerPlaysTheLevelThroughTheDriver) {
    ASSERT_TRUE(StartLevel());
    // The wait covers the typing: even at 0.1 s per character, the seven characters of "A door."
    // take 0.7 s. The expect lines compare the text a node shows at that moment. The last tap is
    // on the Door card in its slot, which takes it back out.
    std::istringstream script(
        "tap Canvas/AnswerGroup/I\n"
        "tap Canvas/AnswerGroup/Look\n"
        "tap Canvas/AnswerGroup/Door\n"
        "wait 1.5\n"
        "expect Canvas/ResultPanel/ResultText/Text A door.\n"
        "tap Canvas/TopBar/HintButton\n"
        "expect Canvas/GameTip/Panel/Window/Description Hints spoil.\n"
        "tap Canvas/GameTip/Panel/Window/Items/GameTipItem\n"
        "expect Canvas/GameTip/Panel/Window/Description Try opening it.\n"
        "tap Canvas/GameTip/Panel/Window/CloseButton\n"
        "tap Canvas/Replys/Reply_3/Door\n"
        "expect Canvas/AnswerGroup/Coin Coin\n");
    std::ostringstream out, err;
    ScriptDriver driver(out, err);
    // Run() returns 0 when the whole script succeeds; otherwise the driver's error output is added
    // to the failure.
    EXPECT_EQ(driver.Run(script), 0) << err.str();
    // Door has left the third slot, while the first two keep their cards.
    EXPECT_EQ(Hub().replys, (std::vector<std::string>{"I", "Look", ""}));
}

TEST_F(LevelStartTest, EnterLevelMakesTheLevelCurrentAndLoadsTheLevelScene) {
    // The last argument is false, so the level is entered as a new game. The scene is checked
    // after a frame has run, which gives the change time to take effect.
    EnterLevel(1, 1, false);
    Frames(1);
    EXPECT_EQ(Scene::Name(), "GameScene");
    EXPECT_TRUE(GameData::isNewGame);
}

}  // namespace
