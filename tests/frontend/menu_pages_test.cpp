// The home scene as players meet it: the game's own HomeScene, templates
// and terms, with the level tables of tests/fixtures/home/levels (levels 1
// to 4 of series 1 exist, 5 and 6 do not yet), driven through the headless
// driver's taps and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/game_world.h"

#include "data/DevelopMenu.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "frontend/BackKey.h"
#include "frontend/LevelItem.h"
#include "frontend/LevelSelectPage.h"
#include "frontend/PageManerger.h"
#include "frontend/PopMessage.h"
#include "platform/audio/audio_player.h"
#include "platform/backends/headless/driver.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace {

namespace fs = std::filesystem;

// Filled once for the whole suite and shared by its tests, so a test must not change anything in
// it.
fs::path menuContentDir;  // the game's content with the fixture's level tables

// Each test starts with its own data folder and a fresh record. It first sets the record and the
// static game values, then calls LoadHome, since the home scene reads them while it opens. After
// that it acts through Play and checks nodes by their path.
class MenuPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        menuContentDir = testsupport::MakeTempDir("triword-home-content");
        fs::copy(TRIWORD_CONTENT_DIR, menuContentDir, fs::copy_options::recursive);
        // Has to come between the two copies. Otherwise the game's own tables for levels 5 and 6
        // would stay, and a file present in both trees would make the second copy throw.
        fs::remove_all(menuContentDir / "Data/LevelData");
        // The fixture's folders are laid out from the content root, so they merge into the copied
        // tree.
        fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/home/levels", menuContentDir, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(menuContentDir); }

    void SetUp() override {
        world_.emplace(menuContentDir, "triword-home-data");
        // Set in the record before the scene loads, so the tests can compare with English texts
        // unless they choose another language.
        Record().language = "English";
        GameData::isNewGame = false;
    }
    void TearDown() override {
        // Both switches are static and some tests change them; they go back to the values the
        // other tests expect.
        DevelopMenu::OpenAllLevel = false;
        DevelopMenu::IsEndVersion = true;
        world_.reset();
    }

    // Asks for the current record at each use instead of keeping a reference.
    static PlayerData& Record() { return *PlayerData::Create(); }

    // Loads the home scene afresh (the kept audio object too) and plays
    // until the main page is open.
    static void LoadHome() {
        // Clears the scene and the audio, but what a test has put into Record() beforehand has to
        // survive, because the home scene is meant to show it.
        tw::Frame::Reset();
        GameData::nowSeries = 0;  // the home scene's loader then reads the general table alone
        ASSERT_TRUE(tw::Scene::LoadNow("HomeScene"));
        // Waits for two things: the main page stands in its place and no page change is running.
        // At 1/60 s a frame the limit of 120 is two seconds, after which the check below reports
        // the failure instead of the loop hanging.
        for (int i = 0; i < 120 && !(PageShown("MainPage") && !PageManerger::instance->isWork); ++i) Frames(1);
        ASSERT_TRUE(PageShown("MainPage"));
    }
    static void Frames(int count) {
        // A fixed step keeps the runs alike, however fast the machine is.
        for (int i = 0; i < count; ++i) tw::Frame::Run(1 / 60.f);
    }
    // Plays until no page change runs.
    static void Settle() {
        // The manager can be absent for a while when a tap loads another scene, so a null instance
        // counts as still busy. Running into the limit is no failure here; the checks of the test
        // decide.
        for (int i = 0; i < 120 && (!PageManerger::instance || PageManerger::instance->isWork); ++i) Frames(1);
        // Two more frames let texts and layout catch up with the finished change.
        Frames(2);
    }
    // Runs driver commands, then lets the page change they started end.
    static void Play(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream out, err;
        // The lines of one script run without waiting for a page change between them. A tap on a
        // page that an earlier tap opens therefore needs a Play call of its own.
        EXPECT_EQ(tw::ScriptDriver(out, err).Run(script), 0) << err.str();
        Settle();
    }
    // Never returns null: a wrong path throws, and gtest reports the test as failed with the path
    // in the message.
    static tw::Node& Find(const std::string& path) {
        tw::Node* node = tw::Node::FindInScene(path);
        if (!node) throw std::runtime_error("no object " + path);
        return *node;
    }
    // Being active is not enough, since a page may be active away from its place while a change
    // runs; it must also stand at 0, 0.
    static bool PageShown(const std::string& page) {
        tw::Node& node = Find("Canvas/Pages/" + page);
        return node.ActiveInHierarchy() && node.rect.anchoredPosition == tw::Vec2{0, 0};
    }
    static std::string Text(const std::string& path) { return Find(path).GetComponent<tw::Label>()->text; }
    // The confirm box's text while it is up, else "".
    static std::string ConfirmShown() {
        // Each link is checked before use, as there may be no box object at all. The "" result can
        // be compared directly with a case that expects no box.
        if (!PopMessage::IsAnyShown() || !PopMessage::instance || !PopMessage::instance->confirm) return "";
        return PopMessage::instance->confirm->description->text;
    }
    // Looks through the history of the present audio object. LoadHome makes a new one, so clicks
    // from an earlier case are not found.
    static bool Clicked() {
        const auto& history = Find("Audio/SoundEffect").GetComponent<tw::AudioPlayer>()->History();
        return std::find(history.begin(), history.end(), "play Audio/ButtonCLick") != history.end();
    }
    // Opens the level page of `series` as if that series had been chosen.
    static void OpenLevelPage(int series) {
        // The page builds its items for the series in nowSeries when it opens, so this has to be
        // set before the change.
        GameData::nowSeries = series;
        PageManerger::ChangePage(PageType::LevelSelectPage);
        Settle();
    }
    // Levels are counted from 1, like the names of their nodes.
    static LevelItem& Level(int n) {
        return *Find("Canvas/Pages/LevelSelectPage/Levels/Level" + std::to_string(n)).GetComponent<LevelItem>();
    }

private:
    std::optional<testsupport::GameWorld> world_;
};

TEST_F(MenuPagesTest, HomeHidesThePagesOpensTheMainPageAndPlaysTheMusicAsTheRecordSays) {
    Record().music = false;
    LoadHome();
    for (const char* page : {"SeriesSelectPage", "LevelSelectPage", "SettingPage", "AboutPage", "MailListPage"})
        EXPECT_FALSE(Find(std::string("Canvas/Pages/") + page).ActiveInHierarchy()) << page;
    EXPECT_EQ(PageManerger::instance->pageTypeList, (std::vector<PageType>{PageType::MainPage}));
    auto* music = Find("Audio/Music").GetComponent<tw::AudioPlayer>();
    // The music is started although the record turns it off: the setting mutes the player and does
    // not keep the track from playing.
    EXPECT_NE(std::find(music->History().begin(), music->History().end(), "play Audio/Game loop"),
              music->History().end());
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(Find("Audio/SoundEffect").GetComponent<tw::AudioPlayer>()->mute);
}

TEST_F(MenuPagesTest, ContinueIsOfferedOnlyForALevelSaveAndContinuesItAsASavedGame) {
    LoadHome();
    EXPECT_FALSE(Find("Canvas/Pages/MainPage/Menu/ContinueButton").ActiveSelf());

    Record().tempSeries = 1;
    Record().tempLevel = 3;
    // The button is decided when the main page opens, so the save needs a new home scene to show.
    LoadHome();
    ASSERT_TRUE(Find("Canvas/Pages/MainPage/Menu/ContinueButton").ActiveInHierarchy());
    // Set to the opposite first, so that the false below can only come from the tap.
    GameData::isNewGame = true;
    Play("tap Canvas/Pages/MainPage/Menu/ContinueButton\n");
    EXPECT_FALSE(GameData::isNewGame);
    EXPECT_EQ(GameData::nowSeries, 1);
    EXPECT_EQ(GameData::nowLevel, 3);
}

TEST_F(MenuPagesTest, TheContinueButtonNamesTheLevelItContinuesInTheCurrentLanguage) {
    Record().tempSeries = 1;
    Record().tempLevel = 2;
    LoadHome();
    const std::string line = "Canvas/Pages/MainPage/Menu/ContinueButton/Level";
    EXPECT_EQ(Text(line), "The Corridor");
    tw::Terms::SetLanguage("TraditionalChinese");
    Frames(1);
    EXPECT_EQ(Text(line), "走廊");

    // Changing the record does not touch the line that is already shown. Leaving for another page
    // and coming back opens the main page again, and that reads the save anew.
    Record().tempLevel = 4;  // a later opening names the save of its own time
    PageManerger::ChangePage(PageType::SettingPage);
    Settle();
    PageManerger::ChangePage(PageType::MainPage);
    Settle();
    EXPECT_EQ(Text(line), tw::Terms::Get("1_4_Title"));
}

TEST_F(MenuPagesTest, TheFirstSeriesLeadsToItsLevelsAndTheSecondIsStillBeingMade) {
    LoadHome();
    tw::LogCapture log;
    // The page change has to end before the next tap can reach an item of the series page, hence
    // two calls.
    Play("tap Canvas/Pages/MainPage/Menu/PlayButton\n");
    Play("tap Canvas/Pages/SeriesSelectPage/Items/Series2\n");
    EXPECT_EQ(ConfirmShown(), tw::Terms::Get("Home_Making"));
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "系列還未開放"), 1);
    EXPECT_TRUE(PageShown("SeriesSelectPage"));
    EXPECT_EQ(Text("Canvas/Pages/SeriesSelectPage/Items/Series2/Name"), tw::Terms::Get("Series_2_Name"));

    // A fresh scene clears the message box away, which would otherwise lie over the pages.
    LoadHome();
    Play("tap Canvas/Pages/MainPage/Menu/PlayButton\n");
    Play("tap Canvas/Pages/SeriesSelectPage/Items/Series1\n");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "進入系列1"), 1);
    EXPECT_EQ(GameData::nowSeries, 1);
    EXPECT_TRUE(PageShown("LevelSelectPage"));
    EXPECT_FALSE(PageShown("SeriesSelectPage"));
}

TEST_F(MenuPagesTest, LevelsAreOpenUpToTheHighestUnlockedOneOrAllWithOpenAllLevel) {
    struct Case {
        int unlocked;
        bool openAll;
        int openLevels;
    };
    // Unlocked 1 opens level 1 and unlocked 4 opens levels 1 to 4. With OpenAllLevel all 6 are
    // open although the record still says 1.
    for (Case c : {Case{1, false, 1}, Case{4, false, 4}, Case{1, true, 6}}) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + (c.openAll ? ", all open" : ""));
        Record().unLockLevel_new[0] = c.unlocked;
        DevelopMenu::OpenAllLevel = c.openAll;
        LoadHome();
        OpenLevelPage(1);
        for (int n = 1; n <= 6; ++n) {
            const bool open = n <= c.openLevels;
            LevelItem& item = Level(n);
            EXPECT_EQ(item.isLock, !open) << "level " << n;
            // A locked level hides its title and shows the question mark in its place.
            EXPECT_EQ(item.m_text->text, open ? tw::Terms::Get("1_" + std::to_string(n) + "_Title") : "") << n;
            EXPECT_EQ(item.questionMarkObj->ActiveSelf(), !open) << "level " << n;
        }
    }
}

TEST_F(MenuPagesTest, EveryLevelShowsItsNumberAndOpenLevelsMarkTheirEndAndTheLevelSave) {
    struct Case {
        const char* name;
        int unlocked, endings;        // unLockLevel_new[0], completeStory[0]
        int saveSeries, saveLevel;    // the level save
        bool openAll;
        std::vector<int> finished;    // levels with the tick
        int saved;                    // the level marked "in progress", 0: none
    };
    // A level is ticked when a later one is unlocked: with 3 unlocked, levels 1 and 2. Level 6 has
    // no later one, so any ending of the series ticks it, as endings 1 and 4 do here. The save's
    // mark needs a save of the shown series and an open level: level 5 with 2 unlocked gets none,
    // nor does a save of series 2.
    const Case cases[] = {
        {"a first start", 1, 0, -1, -1, false, {}, 0},
        {"two levels played, the third left part-way", 3, 0, 1, 3, false, {1, 2}, 3},
        {"a finished level played again part-way", 3, 0, 1, 1, false, {1, 2}, 1},
        {"the last level reached, no ending yet", 6, 0, -1, -1, false, {1, 2, 3, 4, 5}, 0},
        {"an ending reached past the last level", 6, 1, -1, -1, false, {1, 2, 3, 4, 5, 6}, 0},
        {"an ending bit alone finishes only the last level", 1, 4, -1, -1, true, {6}, 0},
        {"all levels open, none played", 1, 0, 1, 4, true, {}, 4},
        {"a save of a locked level shows the lock alone", 2, 0, 1, 5, false, {1}, 0},
        {"a save of another series", 3, 0, 2, 1, false, {1, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().unLockLevel_new[0] = c.unlocked;
        Record().completeStory[0] = c.endings;
        Record().tempSeries = c.saveSeries;
        Record().tempLevel = c.saveLevel;
        DevelopMenu::OpenAllLevel = c.openAll;
        LoadHome();
        OpenLevelPage(1);
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE("level " + std::to_string(n));
            LevelItem& item = Level(n);
            const bool finished = std::find(c.finished.begin(), c.finished.end(), n) != c.finished.end();
            EXPECT_TRUE(item.numberObj->ActiveSelf());
            EXPECT_EQ(item.numberText->text, std::to_string(n));
            // The lock mark follows isLock in all cases, while the number above stays visible on
            // locked levels too.
            EXPECT_EQ(item.lockMarkObj->ActiveSelf(), item.isLock);
            EXPECT_EQ(item.finishedMarkObj->ActiveSelf(), finished);
            EXPECT_EQ(item.savedMarkObj->ActiveSelf(), n == c.saved);
        }
    }
}

// The levels the hall's choice led to stand after level 6, open whatever
// the record unlocks, ticked once their own ending is in the record
// (level 7 bit 1, 8 bit 2, 9 bit 4, 10 bit 8), marked while half played.
TEST_F(MenuPagesTest, LevelsTheChoiceLedToFollowTheListedOnesOpenAndMarked) {
    struct Case {
        const char* name;
        std::vector<int> chosen;
        int endings;
        int saveLevel;  // of series 1; -1: none
        std::vector<int> shown;     // past level 6, in order
        std::vector<int> finished;  // past level 6
    };
    // The bits belong to levels, not to positions: 7 is 1 + 2 + 4 and ticks levels 7, 8 and 9.
    // With only level 8 chosen, ending 1 belongs to level 7 and ticks nothing, since level 8 needs
    // bit 2.
    const Case cases[] = {
        {"never chosen", {}, 0, -1, {}, {}},
        {"Leo's level entered, nothing said yet", {7}, 0, -1, {7}, {}},
        {"Mira's level half played", {9}, 0, 9, {9}, {}},
        {"the three companions' endings", {7, 8, 9}, 7, -1, {7, 8, 9}, {7, 8, 9}},
        {"the true ending alone", {10}, 8, -1, {10}, {10}},
        {"an ending of a level not chosen ticks nothing", {8}, 1, -1, {8}, {}},
        {"every ending", {7, 8, 9, 10}, 15, -1, {7, 8, 9, 10}, {7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().unLockLevel_new[0] = 6;
        Record().chosenLevels = c.chosen;
        Record().completeStory[0] = c.endings;
        // With no save both fields are -1; otherwise the save belongs to series 1, the one shown.
        Record().tempSeries = c.saveLevel == -1 ? -1 : 1;
        Record().tempLevel = c.saveLevel;
        LoadHome();
        OpenLevelPage(1);
        std::vector<int> shown;
        // Walks the children in their order on the page, so the collected list checks the order as
        // well as the choice of levels.
        for (size_t i = 0;; ++i) {
            tw::Node* levels = &Find("Canvas/Pages/LevelSelectPage/Levels");
            if (i >= levels->ChildCount()) break;
            tw::Node* child = levels->Child(i);
            auto* item = child->GetComponent<LevelItem>();
            // Leaves out hidden nodes, children that are no level items and the six listed levels.
            if (!child->ActiveSelf() || !item || item->levelNumber <= 6) continue;
            shown.push_back(item->levelNumber);
            SCOPED_TRACE("level " + std::to_string(item->levelNumber));
            // The name matters because taps find the item by it, as the next test does with
            // Level10.
            EXPECT_EQ(child->Name(), "Level" + std::to_string(item->levelNumber));
            EXPECT_FALSE(item->isLock);
            const bool finished = std::find(c.finished.begin(), c.finished.end(), item->levelNumber) != c.finished.end();
            EXPECT_EQ(item->finishedMarkObj->ActiveSelf(), finished);
            EXPECT_EQ(item->savedMarkObj->ActiveSelf(), item->levelNumber == c.saveLevel);
        }
        // Also catches levels that are missing, which the checks inside the loop would never meet.
        EXPECT_EQ(shown, c.shown);
    }
}

// Back into a chosen level from the home screen: its item starts it new;
// a half-played one is continued by the main page's button.
TEST_F(MenuPagesTest, AChosenLevelStartsFromItsItemAndContinuesFromTheMainPage) {
    Record().language = "TraditionalChinese";
    tw::Terms::SetLanguage("TraditionalChinese");
    Record().unLockLevel_new[0] = 6;
    Record().chosenLevels = {7, 10};
    LoadHome();
    OpenLevelPage(1);
    // Cleared so that the 10 below must come from the tap.
    GameData::nowLevel = 0;
    Play("tap Canvas/Pages/LevelSelectPage/Levels/Level10\n");
    EXPECT_TRUE(GameData::isNewGame);
    EXPECT_EQ(GameData::nowLevel, 10);
    Record().tempSeries = 1;
    Record().tempLevel = 7;
    Record().tempLevelData = ",I_Look_Door";
    // The save was made after the main page had opened, so the scene is loaded again for the
    // button to appear.
    LoadHome();
    EXPECT_TRUE(Find("Canvas/Pages/MainPage/Menu/ContinueButton").ActiveSelf());
    Play("tap Canvas/Pages/MainPage/Menu/ContinueButton\n");
    EXPECT_FALSE(GameData::isNewGame);
    EXPECT_EQ(GameData::nowLevel, 7);
}

TEST_F(MenuPagesTest, ASeriesWithFewerLevelsHidesTheSurplusItemsAndTheyComeBack) {
    LoadHome();
    OpenLevelPage(1);
    OpenLevelPage(2);
    auto& page = *Find("Canvas/Pages/LevelSelectPage").GetComponent<LevelSelectPage>();
    // Series 2 needs five items, but the sixth is kept and switched off, not removed. That is why
    // the count stays at 6 and going back to series 1 only has to switch it on.
    EXPECT_EQ(page.levelItemList.size(), 6u);
    std::vector<bool> active;
    for (int n = 1; n <= 6; ++n) active.push_back(Level(n).GetNode().ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, true, true, false}));
    OpenLevelPage(1);
    EXPECT_TRUE(Level(6).GetNode().ActiveSelf());
    EXPECT_EQ(page.levelItemList.size(), 6u);
}

TEST_F(MenuPagesTest, ALevelButtonStartsTheLevelOrSaysWhyNot) {
    // The four results of a tap: the level begins, a box says it is being translated, a box says
    // it is still being made, or the tap does nothing.
    enum Outcome { Starts, InTranslation, Making, Nothing };
    struct Case {
        const char* language;
        int series, level, unlocked;
        Outcome outcome;
    };
    // The lock comes before the other reasons: level 5 gives the Making box when unlocked and
    // nothing when locked, though its table is absent both times. A level that is not written in
    // the chosen language gives the translation box instead.
    const Case cases[] = {
        {"English", 1, 4, 6, Starts},
        {"English", 1, 5, 6, Making},  // written in English, but not in this content
        {"English", 1, 5, 1, Nothing},  // locked
        {"English", 2, 1, 1, InTranslation},  // no level of series 2 is written in English yet
        {"TraditionalChinese", 1, 5, 6, Making},  // unlocked, but not in the game yet
        {"TraditionalChinese", 1, 6, 4, Nothing},  // locked
        {"SimplifiedChinese", 1, 2, 2, Starts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(c.series) + "-" + std::to_string(c.level));
        Record().language = c.language;
        tw::Terms::SetLanguage(c.language);
        // The array starts at 0, so series 1 is entry 0 and series 2 is entry 1.
        Record().unLockLevel_new[c.series - 1] = c.unlocked;
        GameData::nowLevel = 0;
        GameData::isNewGame = false;
        LoadHome();
        OpenLevelPage(c.series);
        tw::LogCapture log;
        Play("tap Canvas/Pages/LevelSelectPage/Levels/Level" + std::to_string(c.level) + "\n");
        // Both values were reset before the tap, so together they show a new game of exactly this
        // level.
        const bool started = GameData::isNewGame && GameData::nowLevel == c.level;
        EXPECT_EQ(started, c.outcome == Starts);
        EXPECT_EQ(log.Count(tw::LogLevel::Info, "進入關卡" + std::to_string(c.level)), c.outcome == Starts ? 1 : 0);
        // The click sound belongs to a start; a refused tap stays silent.
        EXPECT_EQ(Clicked(), c.outcome == Starts);
        const std::string expectedBox = c.outcome == InTranslation ? tw::Terms::Get("System_InTranslation")
                                        : c.outcome == Making      ? tw::Terms::Get("Home_Making")
                                                                   : "";
        if (c.outcome != Starts) {  // a start goes on to the level entry's own notice
            EXPECT_EQ(ConfirmShown(), expectedBox);
        }
        // The name is fixed because both Making cases in the table use level 5 of series 1.
        EXPECT_EQ(log.Count(tw::LogLevel::Info, "關卡內容還沒加入 1_5"), c.outcome == Making ? 1 : 0);
    }
}

TEST_F(MenuPagesTest, TheContinuationEntryOfANonFinalBuildOpensPastTheLastLevel) {
    DevelopMenu::IsEndVersion = false;
    // 6 means the last level is reached, 7 that it has been passed, which is what opens the entry.
    for (int unlocked : {6, 7}) {
        SCOPED_TRACE("unlocked " + std::to_string(unlocked));
        Record().unLockLevel_new[0] = unlocked;
        LoadHome();
        OpenLevelPage(1);
        auto& entry = *Find("Canvas/Pages/LevelSelectPage/Levels/Continued").GetComponent<LevelItem>();
        // Sibling indices start at 0, so 6 is the seventh place, right behind the six levels.
        EXPECT_EQ(entry.GetNode().SiblingIndex(), 6);
        EXPECT_EQ(entry.isLock, unlocked == 6);
        EXPECT_EQ(entry.m_text->text, unlocked == 6 ? "" : tw::Terms::Get("Game_Continued"));
        for (tw::Node* part : {entry.numberObj.Get(), entry.lockMarkObj.Get(), entry.finishedMarkObj.Get(),
                               entry.savedMarkObj.Get()})
            EXPECT_FALSE(part->ActiveSelf()) << part->Name();  // not a level: no number, no marks
        GameData::nowLevel = 0;
        // Calls the handler directly. Locked or open, the entry must not start a level, so
        // nowLevel keeps its 0.
        entry.OnBtnClick();
        EXPECT_EQ(GameData::nowLevel, 0);
    }
}

TEST_F(MenuPagesTest, SettingSwitchesStartFromTheRecord) {
    struct Case {
        const char* language;
        std::vector<bool> languages;
    };
    const Case cases[] = {{"English", {true, false, false}},
                          {"TraditionalChinese", {false, true, false}},
                          {"SimplifiedChinese", {false, false, true}},
                          {"Klingon", {false, false, false}}};  // not a language: no switch is touched
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Record().language = c.language;
        Record().music = false;
        Record().soundEffect = true;
        LoadHome();
        // Reads the switch from the scene anew, so it fits the scene that was loaded for the
        // current case.
        auto isOn = [](const std::string& path) {
            return Find("Canvas/Pages/SettingPage/" + path).GetComponent<tw::Toggle>()->isOn;
        };
        EXPECT_EQ((std::vector<bool>{isOn("Languages/English"), isOn("Languages/TraditionalChinese"),
                                     isOn("Languages/SimplifiedChinese")}),
                  c.languages);
        // On and Off are two separate toggles, so both are checked: exactly one of them may be on.
        EXPECT_EQ((std::vector<bool>{isOn("Music/On"), isOn("Music/Off")}), (std::vector<bool>{false, true}));
        EXPECT_EQ((std::vector<bool>{isOn("Sound/On"), isOn("Sound/Off")}), (std::vector<bool>{true, false}));
    }
}

TEST_F(MenuPagesTest, ALanguageShowsAtOnceAndTheSettingsAreSavedWhenThePageCloses) {
    LoadHome();
    Play("tap Canvas/Pages/MainPage/Menu/SettingsButton\n");
    Play("tap Canvas/Pages/SettingPage/Languages/SimplifiedChinese\n");
    EXPECT_EQ(tw::Terms::LanguageName(), "SimplifiedChinese");
    EXPECT_EQ(Record().language, "SimplifiedChinese");
    EXPECT_EQ(Text("Canvas/Pages/SettingPage/TopBar/Title"), "设置");
    EXPECT_TRUE(Find("Canvas/Pages/SettingPage/Languages/SimplifiedChinese").GetComponent<tw::Toggle>()->isOn);
    EXPECT_FALSE(Find("Canvas/Pages/SettingPage/Languages/English").GetComponent<tw::Toggle>()->isOn);

    // Both switches are on the same page, so one script can tap them without a page change
    // between.
    Play("tap Canvas/Pages/SettingPage/Music/Off\ntap Canvas/Pages/SettingPage/Sound/Off\n");
    EXPECT_FALSE(Record().music);
    EXPECT_FALSE(Record().soundEffect);
    EXPECT_TRUE(Find("Audio/Music").GetComponent<tw::AudioPlayer>()->mute);
    std::string saved;
    ASSERT_TRUE(tw::Files::ReadData("Data/PlayerData.json", saved));  // the main page's mail check wrote it
    // The file still holds the old value while the record in memory has the new one.
    EXPECT_NE(saved.find("\"music\":true"), std::string::npos) << "saved before the page closed: " << saved;

    Play("tap Canvas/Pages/SettingPage/TopBar/BackButton\n");
    EXPECT_TRUE(PageShown("MainPage"));
    EXPECT_EQ(Text("Canvas/Pages/MainPage/Menu/PlayButton/Text"), "开始游戏");
    ASSERT_TRUE(tw::Files::ReadData("Data/PlayerData.json", saved));
    // Searched as one piece of text, so it depends on these three fields being written next to
    // each other, in this order and without spaces.
    EXPECT_NE(saved.find("\"language\":\"SimplifiedChinese\",\"music\":false,\"soundEffect\":false"),
              std::string::npos)
        << saved;
}

TEST_F(MenuPagesTest, EscapeTapsTheBackButtonOfTheTopmostPanelUnlessAMessageBoxIsUp) {
    LoadHome();
    Play("key Escape\n");  // the main page has no back button
    EXPECT_TRUE(PageShown("MainPage"));

    Play("tap Canvas/Pages/MainPage/Menu/AboutButton\n");
    // The tap opens the thanks panel over the page. The first Escape closes that panel and the
    // next one, further down, leaves the page.
    Play("tap Canvas/Pages/AboutPage/ThanksButton\nkey Escape\n");
    EXPECT_TRUE(PageShown("AboutPage"));  // the panel over the back button took it
    EXPECT_FALSE(Find("Canvas/Pages/AboutPage/ThanksPanel").ActiveSelf());
    Play("key Escape\n");
    EXPECT_TRUE(PageShown("MainPage"));

    Play("tap Canvas/Pages/MainPage/Menu/PlayButton\n");
    Play("tap Canvas/Pages/SeriesSelectPage/Items/Series2\n");
    ASSERT_TRUE(PopMessage::IsAnyShown());
    // One key press must do one thing: if the back button took the same Escape, the page would be
    // gone together with the box.
    Play("key Escape\n");  // closes the box; the page stays
    EXPECT_FALSE(PopMessage::IsAnyShown());
    EXPECT_TRUE(PageShown("SeriesSelectPage"));
    Play("key Escape\n");
    EXPECT_TRUE(PageShown("MainPage"));
}

// A box takes Escape before the pages under it (it goes first among the
// scene's roots); a back key that runs before it (here on an object kept
// across scenes, drawn above the box) must still leave the key to it.
TEST_F(MenuPagesTest, ABackKeyLeavesEscapeToAnOpenMessageBoxEvenWhenItRunsFirst) {
    LoadHome();
    tw::Node* above = tw::Node::Create("AboveTheBoxes");
    // Kept outside the home scene's own objects, which is what lets its back key run before the
    // box.
    tw::Scene::KeepAcrossScenes(above);
    auto* canvas = above->AddComponent<tw::Canvas>();
    canvas->overrideSorting = true;
    // Sorted far above the rest, so that nothing covers the button and an open box is the one
    // reason left for it to ignore the key.
    canvas->sortingOrder = 5000;
    tw::Node* back = tw::Node::Create("BackButton", above);
    back->AddComponent<tw::Image>();
    int clicks = 0;
    back->AddComponent<tw::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    back->AddComponent<BackKey>();
    PopMessage::ConfirmMessage("", "A box");
    Play("key Escape\n");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(PopMessage::IsAnyShown());  // the box had the key
    // With the box gone the same key reaches the button, which shows that the 0 above was not a
    // dead back key.
    Play("key Escape\n");
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuPagesTest, TheVersionLineFollowsTheLanguage) {
    LoadHome();
    Play("tap Canvas/Pages/MainPage/Menu/AboutButton\n");
    EXPECT_EQ(Text("Canvas/Pages/AboutPage/Version"), "Version 1.06.04");
    tw::Terms::SetLanguage("TraditionalChinese");
    // The label takes the new language in the next frame; the number stays and the word around it
    // changes.
    Frames(1);
    EXPECT_EQ(Text("Canvas/Pages/AboutPage/Version"), "版本 1.06.04");
}

}  // namespace
