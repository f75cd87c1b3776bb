// The road from start-up into a level: the start-up scene (pointer, log,
// migration, first-run language choice, going home after 1.8 s), the
// scene changes of Game with the one-time advert notice, and the story
// scene passing on to the level scene.
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/flow_fixture.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/InitSystem.h"
#include "frontend/Game.h"
#include "frontend/PopMessage.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"

using tw::Node;
using tw::Scene;

namespace {

// MarkersShown reports in this order, so the expected vectors below read English,
// TraditionalChinese, SimplifiedChinese. Reordering or adding a name here means changing each of
// those vectors too.
const char* const kFlowLanguageButtons[] = {"English", "TraditionalChinese", "SimplifiedChinese"};

// The helpers look their nodes up by path on each call instead of keeping pointers, because a test
// may load the start-up scene a second time and the nodes of the first load are then gone.
class SceneFlowTest : public FlowFixture {
protected:
    // Loads the start-up scene and plays its first two frames (the pointer
    // and the record, then the migration and the language choice).
    void StartUp() {
        // A failed ASSERT in a helper returns from the helper only. Callers therefore wrap StartUp
        // in ASSERT_NO_FATAL_FAILURE, which also ends the test before it uses missing nodes.
        ASSERT_TRUE(Scene::LoadNow(kStartUpSceneName));
        Frames(2);
    }
    static Node* Panel() { return Node::FindInScene("Canvas/LanguagePanel"); }
    static Node* DataTip() { return Node::FindInScene("Canvas/DataTip"); }
    static Node* LanguageButton(const std::string& language) {
        return Node::FindInScene("Canvas/LanguagePanel/Window/" + language);
    }
    // Which language buttons show their "not chosen" marker.
    static std::vector<bool> MarkersShown() {
        // An entry is true when the marker is on, that is, when the language is not the chosen
        // one. With TraditionalChinese chosen the result is {true, false, true}.
        std::vector<bool> shown;
        for (const char* language : kFlowLanguageButtons)
            shown.push_back(LanguageButton(language)->FindChild("Unchosen")->ActiveSelf());
        return shown;
    }
    // Plays until the scene has changed (at most `seconds`).
    static void PlayUntilSceneIsNot(const std::string& scene, float seconds) {
        // Stops at the first frame with another scene name, so the caller sees the scene that came
        // next. For 0.2 seconds the limit is 12 single frames; running out of them ends the loop
        // silently, so callers check the name afterwards.
        for (int i = 0; i < static_cast<int>(seconds * 60) && Scene::Name() == scene; ++i) Frames(1);
    }
};

TEST_F(SceneFlowTest, TheFirstRunOffersTheLanguagesAndSavesTheChoiceAtStart) {
    // Capturing begins before the scene loads, because the migration line counted below is logged
    // during the first two frames.
    tw::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(StartUp());

    // The migration wrote the record once, before any choice.
    ASSERT_TRUE(RecordFileExists());
    EXPECT_FALSE(RecordFile().isSelectLanguage);
    EXPECT_TRUE(RecordFile().isOldDataToNew);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "沒有舊資料"), 1);

    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->ActiveSelf());
    EXPECT_FALSE(DataTip()->ActiveSelf());
    EXPECT_EQ(tw::Terms::LanguageName(), "TraditionalChinese");
    // Only the middle marker is off: TraditionalChinese is the language in use before anything is
    // tapped.
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, false, true}));

    Tap(*LanguageButton("English"));
    EXPECT_EQ(tw::Terms::LanguageName(), "English");
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{false, true, true}));
    // Compared with the term and not with a fixed text, so the check follows the content files. It
    // holds only if the tap has already translated the title into English.
    EXPECT_EQ(Node::FindInScene("Canvas/LanguagePanel/Window/Title")->GetComponent<tw::Label>()->text,
              tw::Terms::Get("Init_ChooseLanguage"));
    EXPECT_FALSE(RecordFile().isSelectLanguage) << "the choice is saved by the start button only";

    Tap(*Node::FindInScene("Canvas/LanguagePanel/Window/StartButton"));
    PlayerData saved = RecordFile();
    EXPECT_TRUE(saved.isSelectLanguage);
    EXPECT_EQ(saved.language, "English");
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_TRUE(DataTip()->ActiveSelf());

    // The two waits bracket the 1.8 s delay, which runs from the start button here: after 1.7 s
    // the scene must still be up, and after 1.85 s it must have changed.
    Seconds(1.7f);
    EXPECT_EQ(Scene::Name(), kStartUpSceneName);
    Seconds(0.15f);
    EXPECT_EQ(Scene::Name(), "HomeScene");
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 0);
}

TEST_F(SceneFlowTest, QuittingBeforeTheStartButtonOffersTheLanguagesAgain) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    Tap(*LanguageButton("SimplifiedChinese"));

    // The next run: a new process reads the record file again.
    tw::Frame::Reset();
    // Drops the record held in memory while the file stays on disk. Without this the second
    // start-up could still work from the record of the first run.
    PlayerData::Reset();
    ASSERT_NO_FATAL_FAILURE(StartUp());
    EXPECT_TRUE(Panel()->ActiveSelf());
    // SimplifiedChinese was tapped but never confirmed, so the new run begins with the default
    // language again.
    EXPECT_EQ(tw::Terms::LanguageName(), "TraditionalChinese");
}

TEST_F(SceneFlowTest, LaterRunsGoHomeAfterTheTipInTheSavedLanguage) {
    PlayerData earlier;
    // Both flags are set to describe a finished first run: the old data has been migrated and the
    // language chosen, so start-up goes straight to the tip.
    earlier.isOldDataToNew = true;
    earlier.isSelectLanguage = true;
    earlier.language = "SimplifiedChinese";
    WriteRecordFile(earlier);
    // Comes after the file is written, so that the next use of the record reads the prepared file
    // and not a copy made earlier.
    PlayerData::Reset();

    ASSERT_NO_FATAL_FAILURE(StartUp());
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_TRUE(DataTip()->ActiveSelf());
    EXPECT_EQ(tw::Terms::LanguageName(), "SimplifiedChinese");

    Seconds(1.7f);
    EXPECT_EQ(Scene::Name(), kStartUpSceneName);
    // Allows up to 1.9 s in all, which leaves room past the 1.8 s delay, and stops as soon as the
    // scene changes.
    PlayUntilSceneIsNot(kStartUpSceneName, 0.2f);
    EXPECT_EQ(Scene::Name(), "HomeScene");
    EXPECT_EQ(tw::Terms::LanguageName(), "SimplifiedChinese");
}

TEST_F(SceneFlowTest, ThePointerShowsAndStaysAcrossScenes) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    Node* pointer = Node::FindInScene("Pointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_TRUE(Scene::IsKept(pointer));
    ASSERT_TRUE(Scene::LoadNow("HomeScene"));
    // Compares addresses: the home scene must hold the very node made at start-up, not a second
    // pointer of the same name.
    EXPECT_EQ(Node::FindInScene("Pointer"), pointer);
}

// One run of the log test: the switch as set before start-up and the log state expected after it.
// The name becomes part of the test's name, so it must be unique and free of spaces.
struct FlowLogSwitchCase {
    const char* name;
    bool switchOff;  // InitSystem::switchOffDeveloperLog, as the game sets it for a window
    bool logAfterStart;
};

class SceneFlowLogTest : public SceneFlowTest, public ::testing::WithParamInterface<FlowLogSwitchCase> {};

TEST_P(SceneFlowLogTest, TheLogIsOffOnlyForPlayers) {
    // Must be set before StartUp, since the start-up scene reads it when it decides whether the
    // log stays on.
    InitSystem::switchOffDeveloperLog = GetParam().switchOff;
    tw::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(StartUp());
    EXPECT_EQ(tw::Log::Enabled(), GetParam().logAfterStart);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "沒有舊資料"), 1) << "lines still reach a capture";
}

INSTANTIATE_TEST_SUITE_P(Runs, SceneFlowLogTest,
                         ::testing::Values(FlowLogSwitchCase{"PlayersWindow", true, false},
                                           FlowLogSwitchCase{"DevelopersRun", false, true}),
                         testsupport::CaseName{});

TEST_F(SceneFlowTest, AnUnknownLanguageNameChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartUp());
    auto* init = Node::FindInScene("Canvas")->GetComponent<InitSystem>();
    tw::LogCapture log;
    // Called on the component directly, as no button carries an unknown name. The call must log
    // one error and leave the terms, the record and the markers as they were.
    init->ChangeLanguage("Klingon");
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "ChangeLanguage(\"Klingon\")"), 1);
    EXPECT_EQ(tw::Terms::LanguageName(), "TraditionalChinese");
    EXPECT_EQ(PlayerData::Create()->language, "TraditionalChinese");
    EXPECT_EQ(MarkersShown(), (std::vector<bool>{true, false, true}));
}

// --- Game's scene changes ---

class GameLoadSceneTest : public FlowFixture {
protected:
    // Starts from EndScreen, which none of the tested calls asks for, so a changed scene name
    // proves that a load took place.
    void SetUp() override {
        FlowFixture::SetUp();
        ASSERT_TRUE(Scene::LoadNow("EndScreen"));
    }
    // Puts the record in the state after the notice, both in memory and on disk, so that entering
    // a level does not stop for an answer.
    static void NoticeAlreadyShown() {
        PlayerData::Create()->isShowAdsTip = true;
        PlayerData::Create()->Save();
    }
};

TEST_F(GameLoadSceneTest, ScenesOtherThanTheLevelLoadDirectly) {
    // The scene changes in the frame after the call, hence the Frames(1) before each name check.
    // The second argument makes no difference for a scene other than GameScene.
    Game::LoadScene("HomeScene", true);
    Frames(1);
    EXPECT_EQ(Scene::Name(), "HomeScene");
    Game::LoadScene("GameScene", false);
    Frames(1);
    EXPECT_EQ(Scene::Name(), "GameScene");
    EXPECT_FALSE(PlayerData::Create()->isShowAdsTip);
    EXPECT_FALSE(PopMessage::IsAnyShown());
}

TEST_F(GameLoadSceneTest, TheFirstLevelEntryShowsTheNoticeOnceAndGoesOnWhenConfirmed) {
    tw::LogCapture log;
    Game::LoadScene("GameScene", true);
    EXPECT_TRUE(RecordFile().isShowAdsTip) << "saved before the notice is answered";
    ASSERT_TRUE(PopMessage::IsAnyShown());
    ASSERT_TRUE(PopMessage::instance);
    EXPECT_EQ(PopMessage::instance->confirm->description->text, tw::Terms::Get("Game_StartGameText"));
    Frames(1);
    EXPECT_EQ(Scene::Name(), "EndScreen") << "the notice waits for its answer";

    // The answer resumes the held scene change. The story scene appears one frame later and hands
    // over to the level in the frame after that.
    PopMessage::instance->ClcikConfirm();
    Frames(1);
    EXPECT_EQ(Scene::Name(), "Story1");
    Frames(1);
    EXPECT_EQ(Scene::Name(), "GameScene");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "讀取故事 1多語系資料"), 1);

    // A later entry goes straight on.
    ASSERT_TRUE(Scene::LoadNow("EndScreen"));
    Game::LoadScene("GameScene", true);
    EXPECT_FALSE(PopMessage::IsAnyShown());
    Frames(1);
    EXPECT_EQ(Scene::Name(), "Story1");
}

TEST_F(GameLoadSceneTest, WithoutAnAdvertTheStoryOfTheSeriesPassesOnToTheLevel) {
    NoticeAlreadyShown();
    for (bool newGame : {true, false}) {
        // Each pass ends in GameScene, so the second one has to return to EndScreen before it can
        // show the same road again.
        ASSERT_TRUE(Scene::LoadNow("EndScreen"));
        // The series number picks the story scene: 2 leads to Story2. The new-game flag must not
        // affect the road and must reach the level unchanged.
        GameData::nowSeries = 2;
        GameData::isNewGame = newGame;
        Game::LoadScene("GameScene", true);
        Frames(1);
        EXPECT_EQ(Scene::Name(), "Story2") << "new game: " << newGame;
        Frames(1);
        EXPECT_EQ(Scene::Name(), "GameScene") << "new game: " << newGame;
        EXPECT_EQ(GameData::isNewGame, newGame);
    }
}

}  // namespace
