// The end screens: GameEnd (the shipped template) and StoryEnd (a fixture
// template): the level end's record changes, the first-completion report,
// which button shows, where the buttons lead, and the ending's reveal.
#include <gtest/gtest.h>

#include <sstream>

#include "support/case_names.h"
#include "support/flow_fixture.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/GameEnd.h"
#include "engine/StoryEnd.h"
#include "frontend/PopMessage.h"
#include "platform/audio/audio_player.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"
#include "platform/ui/image.h"

using tw::Node;
using tw::Scene;

namespace {

// Opens the two end screens and reads what they leave behind: the player's record, the log, the
// analytics file, the scene and the buttons shown. Make puts the record and the current level in
// place before it creates the template, and Open also calls Init. A test that changes a field of
// the event first uses Make and calls Init itself. After that, Frames and Seconds move time on so
// that panels open and routines advance.
const char* const kEndGameEnd = "Templates/Game/Event/Public/GameEnd";
const char* const kEndStoryEnd = "Templates/Game/Event/Public/StoryEnd_Test";

// Record of the player in the middle of level `level` of series 1, with
// `unlocked` levels open and the level's save holding two replies.
PlayerData EndRecordInLevel(int level, int unlocked) {
    PlayerData record;
    record.isOldDataToNew = true;
    record.isShowAdsTip = true;
    // The entry is the series number less one, so series 1 is entry 0.
    record.unLockLevel_new[0] = unlocked;
    // These three fields hold the level in progress. They are filled so that the end's reset to
    // -1, -1 and "" can be seen.
    record.tempSeries = 1;
    record.tempLevel = level;
    record.tempLevelData = ",I_Look_Bed,I_Open_Door";
    return record;
}

// Count matches a part of the message: the logged line goes on with "Story : 1, Level : 1", so
// this counts reports whatever their level.
int EndReports(const tw::LogCapture& log) { return log.Count(tw::LogLevel::Info, "紀錄 玩家完成關卡"); }

// The "LevelComplete" events the analytics layer wrote to its file.
std::vector<std::string> EndLevelCompleteEvents() {
    std::string text, line;
    std::vector<std::string> events;
    const char* const file = "analytics.jsonl";
    // No file means no event was sent, which is the expected result for a level completed before,
    // not an error.
    if (!tw::Files::DataExists(file) || !tw::Files::ReadData(file, text)) return events;
    std::istringstream lines(text);
    while (std::getline(lines, line))
        if (line.find("\"event\":\"LevelComplete\"") != std::string::npos) events.push_back(line);
    return events;
}

class EndScreenTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // The templates are put under this scene's Canvas. If loading fails, the fatal assertion
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(Scene::LoadNow("EndScreen"));
    }
    // The level's record in place and the end screen made, not yet started.
    template <class Event>
    Event* Make(const char* path, const PlayerData& record, int level) {
        *PlayerData::Create() = record;
        // Static values that outlive a test, so they are set each time an event is made.
        GameData::nowSeries = 1;
        GameData::nowLevel = level;
        Node* node = tw::Templates::Instantiate(path, Node::FindInScene("Canvas"));
        // Null when the template could not be created, hence the check for null in the tests.
        return node ? node->GetComponent<Event>() : nullptr;
    }
    // Made and started, as the hub opens an event.
    template <class Event>
    Event* Open(const char* path, const PlayerData& record, int level) {
        Event* event = Make<Event>(path, record, level);
        // No hub, and not a replay.
        if (event) event->Init(nullptr, false);
        return event;
    }
};

// --- GameEnd ---

struct GameEndCase {
    const char* name;
    int level, unlocked;
    int unlockedAfter;
    bool reported;      // first completion: logged and sent
    bool nextShown;     // nextLevelBtn, else contiuneBtn
};

// Shows the numbers of a failing case in GoogleTest's output.
void PrintTo(const GameEndCase& c, std::ostream* os) {
    *os << "level " << c.level << " with " << c.unlocked << " unlocked";
}

// EndScreenTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GameEndRecordTest : public EndScreenTest, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndRecordTest, ClearsTheSaveUnlocksTheFirstTimeAndOffersTheNextLevel) {
    const GameEndCase& c = GetParam();
    // Made before the screen opens, because the report is logged during Init.
    tw::LogCapture log;
    GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(c.level, c.unlocked), c.level);
    ASSERT_NE(end, nullptr);

    PlayerData saved = RecordFile();
    EXPECT_EQ(saved.tempSeries, -1);
    EXPECT_EQ(saved.tempLevel, -1);
    EXPECT_EQ(saved.tempLevelData, "");
    EXPECT_EQ(saved.unLockLevel_new[0], c.unlockedAfter);
    EXPECT_EQ(EndReports(log), c.reported ? 1 : 0);
    std::vector<std::string> sent = EndLevelCompleteEvents();
    // Fatal on purpose: sent[0] below must not be read from an empty list.
    ASSERT_EQ(sent.size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_EQ(log.Count(tw::LogLevel::Info, "紀錄 玩家完成關卡 Story : 1, Level : " + std::to_string(c.level)), 1);
        EXPECT_NE(sent[0].find("\"values\":{\"Story\":1,\"Level\":" + std::to_string(c.level) + "}"),
                  std::string::npos)
            << sent[0];
    }
    // Exactly one of the two buttons shows.
    EXPECT_EQ(end->nextLevelBtn->ActiveSelf(), c.nextShown);
    EXPECT_EQ(end->contiuneBtn->ActiveSelf(), !c.nextShown);
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 0);
}

// The count rises by one when the level just ended is the highest unlocked one: level 1 of 1 gives
// 2 and level 6 of 6 gives 7, while level 2 of 4 stays at 4. The report goes with that rise. The
// button depends on the level alone: both cases of level 6 offer the continuation.
INSTANTIATE_TEST_SUITE_P(Levels, GameEndRecordTest,
                         ::testing::Values(GameEndCase{"FirstCompletion", 1, 1, 2, true, true},
                                           GameEndCase{"EarlierLevelAgain", 2, 4, 4, false, true},
                                           GameEndCase{"LastListedLevel", 6, 6, 7, true, false},
                                           GameEndCase{"LastListedLevelAgain", 6, 9, 9, false, false}),
                         testsupport::CaseName{});

TEST_F(EndScreenTest, AGameEndOpenedAgainUnlocksNothingMore) {
    tw::LogCapture log;
    ASSERT_NE(Open<GameEnd>(kEndGameEnd, EndRecordInLevel(1, 1), 1), nullptr);
    // The second opening starts from the record the first one left, with 2 levels unlocked. Level
    // 1 is then no longer the highest, so nothing is unlocked or reported.
    Open<GameEnd>(kEndGameEnd, *PlayerData::Create(), 1);
    EXPECT_EQ(RecordFile().unLockLevel_new[0], 2);
    EXPECT_EQ(EndReports(log), 1);
    EXPECT_EQ(EndLevelCompleteEvents().size(), 1u);
}

TEST_F(EndScreenTest, TheNextLevelStartsNewThroughTheStoryScene) {
    tw::LogCapture log;
    GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(1, 1), 1);
    ASSERT_NE(end, nullptr);
    // Cleared so that the true checked below can only come from the button.
    GameData::isNewGame = false;
    Frames(20);  // the panel has opened
    Tap(*end->nextLevelBtn);
    EXPECT_EQ(GameData::nowLevel, 2);
    EXPECT_TRUE(GameData::isNewGame);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "進入關卡2"), 1);
    EXPECT_EQ(Scene::Name(), "Story1");
    // Story1 is only a step on the way: one frame later the game scene has taken over.
    Frames(1);
    EXPECT_EQ(Scene::Name(), "GameScene");
}

TEST_F(EndScreenTest, ASecondPressInTheSameFrameMovesOnOnce) {
    GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(1, 1), 1);
    ASSERT_NE(end, nullptr);
    // Three presses with no frame between them. If the second counted, nowLevel would be 3; if the
    // last did, the scene would be HomeScene.
    end->OnNextLevel();
    end->OnNextLevel();
    end->OnBackToMenu();
    EXPECT_EQ(GameData::nowLevel, 2);
    // The methods are called directly here, so a frame is needed for the scene change to happen.
    Frames(1);
    EXPECT_EQ(Scene::Name(), "Story1");
}

TEST_F(EndScreenTest, ANextLevelNotInTheGameYetIsAnnouncedAndTheScreenStays) {
    GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(2, 2), 2);  // level 3 has no tables
    ASSERT_NE(end, nullptr);
    // The log is captured after the opening, so it holds only what the press causes.
    tw::LogCapture log;
    end->OnNextLevel();
    // The level must not move on when the next one cannot be opened; the screen still belongs to
    // level 2.
    EXPECT_EQ(GameData::nowLevel, 2);
    ASSERT_TRUE(PopMessage::IsAnyShown());
    EXPECT_EQ(PopMessage::instance->confirm->description->text, tw::Terms::Get("Home_Making"));
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "level 1-3 is not in the game yet"), 1);
    // Gives a scene change that was asked for by mistake the time to show itself.
    Frames(1);
    EXPECT_EQ(Scene::Name(), "EndScreen");
    EXPECT_TRUE(end->nextLevelBtn->ActiveSelf());
}

TEST_F(EndScreenTest, TheContinuationAndTheHomeButtonLeadHome) {
    for (const char* button : {"Window/ContinueButton", "Window/HomeButton"}) {
        // The tap of the round before left for HomeScene, so the end screen is loaded afresh.
        ASSERT_TRUE(Scene::LoadNow("EndScreen"));
        GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(6, 6), 6);
        ASSERT_NE(end, nullptr);
        Frames(20);
        Tap(*end->GetNode().Find(button));
        EXPECT_EQ(Scene::Name(), "HomeScene") << button;
    }
}

// The end screen's buttons lead on without a click: the level that ends is
// answer enough.
TEST_F(EndScreenTest, TheButtonsPlayNoClick) {
    // The level decides which button can be pressed: the next level button shows after level 1,
    // the continue button after level 6.
    struct {
        const char* button;
        int level;
    } const cases[] = {{"Window/NextLevelButton", 1}, {"Window/ContinueButton", 6}, {"Window/HomeButton", 6}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Scene::LoadNow("EndScreen"));
        GameEnd* end = Open<GameEnd>(kEndGameEnd, EndRecordInLevel(c.level, c.level), c.level);
        ASSERT_NE(end, nullptr);
        Frames(20);
        const auto& effects = Node::FindInScene("Audio/SoundEffect")->GetComponent<tw::AudioPlayer>()->History();
        // A copy, taken after the panel has opened, so sounds of the opening do not count. A
        // reference would follow the history and compare equal to itself.
        const std::vector<std::string> before = effects;
        Tap(*end->GetNode().Find(c.button));
        EXPECT_EQ(effects, before) << c.button;
    }
}

// --- StoryEnd ---

struct StoryEndCase {
    const char* name;
    int reachedBefore;  // completeStory[0]
    int endNumber;
    // The endings are bits, and a new one is added with OR: 1 and 2 give 3, 3 and 2 stay 3, 0 and
    // 6 give 6.
    int reachedAfter;
    // True when at least one bit was added: 2 becomes 6 and is reported, 3 stays 3 and is not.
    bool reported;
};

void PrintTo(const StoryEndCase& c, std::ostream* os) {
    *os << "ending " << c.endNumber << " with " << c.reachedBefore << " reached";
}

class StoryEndRecordTest : public EndScreenTest, public ::testing::WithParamInterface<StoryEndCase> {};

TEST_P(StoryEndRecordTest, RecordsTheEndingAndReportsItTheFirstTime) {
    const StoryEndCase& c = GetParam();
    // Level 7 with 6 unlocked keeps the count of levels still, so the report can only come from
    // the ending.
    PlayerData record = EndRecordInLevel(7, 6);
    record.completeStory[0] = c.reachedBefore;
    // Make and not Open, because endNumber has to be set before Init records it.
    StoryEnd* end = Make<StoryEnd>(kEndStoryEnd, record, 7);
    ASSERT_NE(end, nullptr);
    end->endNumber = c.endNumber;
    tw::LogCapture log;
    end->Init(nullptr, false);

    PlayerData saved = RecordFile();
    EXPECT_EQ(saved.completeStory[0], c.reachedAfter);
    EXPECT_EQ(saved.tempLevel, -1);
    EXPECT_EQ(saved.unLockLevel_new[0], 6) << "level 7 is past the highest unlocked level";
    EXPECT_EQ(EndReports(log), c.reported ? 1 : 0);
    std::vector<std::string> sent = EndLevelCompleteEvents();
    ASSERT_EQ(sent.size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_NE(sent[0].find("\"values\":{\"Story\":1,\"Level\":7}"), std::string::npos) << sent[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, StoryEndRecordTest,
                         ::testing::Values(StoryEndCase{"NewEndingBesideAnother", 1, 2, 3, true},
                                           StoryEndCase{"EndingReachedAgain", 3, 2, 3, false},
                                           StoryEndCase{"FirstEndingOfAll", 0, 6, 6, true},
                                           // one of its two bits is new
                                           StoryEndCase{"PartlyNewEnding", 2, 6, 6, true}),
                         testsupport::CaseName{});

TEST_F(EndScreenTest, AStoryNumberOutsideTheRecordIsReportedAndRecordsNothing) {
    StoryEnd* end = Make<StoryEnd>(kEndStoryEnd, EndRecordInLevel(7, 7), 7);
    ASSERT_NE(end, nullptr);
    // The record has two stories, so 5 has no entry in completeStory and must not be used as an
    // index.
    end->storyNumber = 5;
    tw::LogCapture log;
    end->Init(nullptr, false);
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "storyNumber 5 is not a story of the record"), 1);
    EXPECT_EQ(RecordFile().completeStory, (std::vector<int>{0, 0}));
    EXPECT_EQ(RecordFile().unLockLevel_new[0], 8) << "the level end itself still counts";
    // A newly completed level is not enough for StoryEnd: without a recorded ending there is no
    // report.
    EXPECT_EQ(EndReports(log), 0);
    EXPECT_TRUE(EndLevelCompleteEvents().empty());
}

TEST_F(EndScreenTest, TheEndingPlaysTextThenEndTypeThenButtons) {
    StoryEnd* end = Open<StoryEnd>(kEndStoryEnd, EndRecordInLevel(7, 7), 7);
    ASSERT_NE(end, nullptr);
    auto shown = [](const tw::Ref<Node>& node) { return node->ActiveSelf(); };
    Node& text = end->endingText->GetNode();
    EXPECT_FALSE(shown(end->gameUIMask));
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_FALSE(shown(end->nextBtn));
    // Together with the next step this brackets the one-second wait: nothing at 0.95 s, the cover
    // at 1.05 s.
    Seconds(0.95f);
    EXPECT_FALSE(shown(end->gameUIMask)) << "the level shows for a second";
    Seconds(0.1f);
    EXPECT_TRUE(shown(end->gameUIMask));
    EXPECT_FALSE(text.ActiveSelf()) << "the text waits for the cover's fade";
    Seconds(0.6f);
    EXPECT_TRUE(text.ActiveSelf());
    // Only the start is compared: the label holds the whole ending text already while it is being
    // typed, and more may follow it.
    EXPECT_EQ(end->endingText->text.rfind(tw::Terms::Get("FlowTest_Ending"), 0), 0u);
    EXPECT_FALSE(shown(end->nextBtn)) << "the next button waits for the typing";
    Seconds(2);
    ASSERT_TRUE(shown(end->nextBtn));

    Tap(*end->nextBtn);
    EXPECT_FALSE(shown(end->nextBtn));
    EXPECT_TRUE(shown(end->endingMask));
    Seconds(0.6f);
    // endings is indexed by EndType, and only the entry of this template's type may be active.
    for (size_t type = 0; type < end->endings.size(); ++type)
        EXPECT_EQ(shown(end->endings[type]), type == static_cast<size_t>(StoryEnd::EndType::TrueEnd)) << type;
    EXPECT_FALSE(shown(end->btns));
    // The reveal takes 0.8 s and the buttons come after it, so one more second is enough to see
    // them.
    Seconds(1);
    EXPECT_TRUE(shown(end->btns));
    // At 0 the mask no longer covers the end type.
    EXPECT_EQ(end->endings[2]->Find("Text/Mask")->GetComponent<tw::Image>()->fillAmount, 0);

    Tap(*end->btns->FindChild("BackToMenu"));
    EXPECT_EQ(Scene::Name(), "HomeScene");
}

// At the largest text size a long ending is read a page at a time, each at
// the larger size, instead of shrinking back to the normal one to fit.
TEST_F(EndScreenTest, AtTheLargestTextSizeALongEndingTurnsItsPages) {
    StoryEnd* end = Make<StoryEnd>(kEndStoryEnd, EndRecordInLevel(7, 7), 7);
    ASSERT_NE(end, nullptr);
    // Size and text key are set before Init, so that the text is split into pages for them.
    tw::ReaderSettings::Set({.textSize = tw::TextSize::Largest});
    end->endingTextkey = "FlowTest_LongEnding";
    end->Init(nullptr, false);
    auto shown = [](const tw::Ref<Node>& node) { return node->ActiveSelf(); };
    ASSERT_EQ(end->Pages().size(), 2u);
    // The split falls on a blank line that belongs to neither page, so joining the pages with one
    // gives back the full text.
    EXPECT_EQ(end->Pages()[0] + "\n\n" + end->Pages()[1], tw::Terms::Get("FlowTest_LongEnding"));
    // Long enough for the first second, the cover's fade and the typing of page one.
    Seconds(4);
    EXPECT_EQ(end->endingText->text.rfind(end->Pages()[0], 0), 0u);
    ASSERT_TRUE(shown(end->nextBtn));

    // The same button serves twice: it turns the page while one is left, and leads to the end type
    // after the last.
    Tap(*end->nextBtn);
    EXPECT_FALSE(shown(end->nextBtn)) << "the next page is typed first";
    EXPECT_FALSE(shown(end->endingMask));
    Seconds(0.1f);
    EXPECT_EQ(end->endingText->text.rfind(end->Pages()[1], 0), 0u);
    Seconds(2);
    ASSERT_TRUE(shown(end->nextBtn));

    Tap(*end->nextBtn);
    EXPECT_TRUE(shown(end->endingMask)) << "after the last page, the end type";
    // The settings are shared by all tests, so the default is put back.
    tw::ReaderSettings::Set({});
}

TEST_F(EndScreenTest, TheEndTypeIsRevealedIn0Point8Seconds) {
    StoryEnd* end = Open<StoryEnd>(kEndStoryEnd, EndRecordInLevel(7, 7), 7);
    ASSERT_NE(end, nullptr);
    tw::Image* mask = end->endings[2]->Find("Text/Mask")->GetComponent<tw::Image>();
    // A value that is neither start nor end, so the 1 below must be set by the routine itself.
    mask->fillAmount = 0.3f;
    tw::RoutineHandle reveal = end->StartRoutine(end->IE_ShowEndType());
    // No frame has passed: StartRoutine runs the routine up to its first wait.
    EXPECT_FLOAT_EQ(mask->fillAmount, 1);
    // Frames of 1/32 s add up exactly: 0.40625 s after 13, 0.78125 s after 25.
    const float step = 1 / 32.f;
    // 13 frames are 0.40625 s, where an even reveal of 0.8 s stands at 1 - 0.40625 / 0.8, about
    // 0.492, inside the tolerance around 0.5.
    Frames(13, step);
    EXPECT_NEAR(mask->fillAmount, 0.5f, 0.01f);
    Frames(12, step);
    EXPECT_TRUE(reveal.Running()) << "0.78 s: not yet";
    EXPECT_GT(mask->fillAmount, 0);
    // Frame 26 brings the time to 0.8125 s, the first value past 0.8 s.
    Frames(1, step);
    EXPECT_FALSE(reveal.Running()) << "ends at the first frame at or after 0.8 s";
}

TEST_F(EndScreenTest, WithReducedMotionTheEndTypeShowsAtOnce) {
    StoryEnd* end = Open<StoryEnd>(kEndStoryEnd, EndRecordInLevel(7, 7), 7);
    ASSERT_NE(end, nullptr);
    tw::Image* mask = end->endings[2]->Find("Text/Mask")->GetComponent<tw::Image>();
    tw::ReaderSettings::Set({.reducedMotion = true});
    tw::RoutineHandle reveal = end->StartRoutine(end->IE_ShowEndType());
    // Can be put back at once: the routine has read the setting and finished inside StartRoutine,
    // as the next check shows without a frame in between.
    tw::ReaderSettings::Set({});
    EXPECT_FALSE(reveal.Running());
    EXPECT_FLOAT_EQ(mask->fillAmount, 0);
}

}  // namespace
