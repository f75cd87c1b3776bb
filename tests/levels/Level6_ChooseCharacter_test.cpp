// The hall's choice (level 1-6) on the templates the game ships, played
// with real pointers: fingers pressed on the pictures together, or a mouse
// held on one and drawn over the others, then the confirm button. Levels
// 7 to 10 stand in as copies of level 1 where the content lacks them, so
// a choice has a level to start.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "levels/Level6_ChooseCharacter.h"
#include "levels/Level6_LookHall.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "support/game_levels_fixture.h"

namespace fs = std::filesystem;

namespace {

// These tests open the hall view, go on to its choice panel and drive that panel through pointer
// input. A gesture gathers picture flags into one bit set, which the release moves from
// tempChooseCharacter to confirmChooseCharacter; the confirm button then turns the set into a
// level or refuses it. The outcome is read from the panel, the log, and the shared GameData and
// PlayerData. Every test starts level 1-6 first, and the suite setup makes sure levels 7 to 10
// have tables.
constexpr const char* kLookHall = "Templates/Game/Event/Series_1/6/LookHall";
// The order must match the bits of Picture: index i stands for flag 1 << i, and the same index
// picks the frame in FramesShown.
constexpr const char* kPictures[] = {"Hyde", "Knight", "Grant"};

// One bit a picture, so a set is a plain sum: Hyde and Grant make 1 + 4 = 5, and all three make 7.
enum Picture { kHyde = 1, kKnight = 2, kGrant = 4 };

class HallChoiceTest : public GameLevelsFixture {
protected:
    // This hides the base fixture's static method of the same name, so the base one must be called
    // by hand, and first, before ContentDir is used.
    static void SetUpTestSuite() {
        GameLevelsFixture::SetUpTestSuite();
        const fs::path tables = ContentDir() / "Data/LevelData";
        for (int level = 7; level <= 10; ++level)
            for (const char* table : {"Game", "Item", "Tip"}) {
                const fs::path to = tables / (std::string(table) + "_1_" + std::to_string(level) + ".txt");
                // Only a missing table is copied. Real content for levels 7 to 10 is left as it
                // is, and a second run of this setup does not fail on a file that already exists.
                if (!fs::exists(to)) fs::copy_file(tables / (std::string(table) + "_1_1.txt"), to);
            }
    }

    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 6));
    }

    // The hall view opened as the level's reply opens it, then its button.
    Level6_ChooseCharacter* OpenChoice() {
        auto* hall = OpenPanel<Level6_LookHall>(kLookHall);
        if (!hall) return nullptr;
        hall->ShowChooseCharacter();
        Frames(20);  // the panel's opening tween
        return Panel();
    }
    // A removed panel can still be found among the children, so it is skipped; null means that no
    // choice panel is open.
    Level6_ChooseCharacter* Panel() const {
        for (auto* panel : Hub().GetCanvasTransform()->GetComponentsInChildren<Level6_ChooseCharacter>())
            if (!panel->GetNode().Removed()) return panel;
        return nullptr;
    }
    // A missing node fails the test without stopping it, and the zero point is returned so that
    // the caller does not read through null.
    static tw::Vec2 Centre(Level6_ChooseCharacter& panel, const std::string& path) {
        tw::Node* node = panel.GetNode().Find(path);
        EXPECT_TRUE(node) << path;
        return node ? node->ScreenRect().Center() : tw::Vec2{};
    }
    static tw::Vec2 PictureAt(Level6_ChooseCharacter& panel, int index) {
        return Centre(panel, std::string("Device/") + kPictures[index] + "/Picture");
    }

    // One finger a picture, all pressed before the first is lifted.
    static void TouchTogether(Level6_ChooseCharacter& panel, int pictures) {
        std::vector<std::pair<int, tw::Vec2>> fingers;
        // Pointer ids start at 1 because the mouse tests use id 0. The set 5 gives finger 1 on
        // Hyde and finger 3 on Grant.
        for (int i = 0; i < 3; ++i)
            if (pictures & (1 << i)) fingers.push_back({i + 1, PictureAt(panel, i)});
        for (const auto& [id, at] : fingers) {
            tw::Input::PointerPressed(id, at);
            Frames(1);
        }
        // The releases wait for a loop of their own: lifting each finger before the next is
        // pressed would make separate gestures, and a new gesture replaces the selection.
        for (const auto& [id, at] : fingers) {
            tw::Input::PointerReleased(id, at);
            Frames(1);
        }
    }
    // The mouse pressed on the first picture of the set, drawn over the
    // others left to right, released on the last.
    static void SweepWithMouse(Level6_ChooseCharacter& panel, int pictures) {
        bool pressed = false;
        tw::Vec2 last;
        for (int i = 0; i < 3; ++i) {
            if (!(pictures & (1 << i))) continue;
            last = PictureAt(panel, i);
            // The pointer jumps from centre to centre with no points between, so the set 5 goes
            // from Hyde to Grant without touching Knight. The move comes before the press so that
            // the mouse is already over the first picture when it goes down.
            tw::Input::PointerMoved(0, last);
            if (!pressed) tw::Input::PointerPressed(0, last);
            pressed = true;
            Frames(1);
        }
        // An empty set never pressed the mouse, so there is nothing to release.
        if (!pressed) return;
        tw::Input::PointerReleased(0, last);
        Frames(1);
    }
    static void Confirm(Level6_ChooseCharacter& panel) { Tap(*panel.GetNode().Find("Device/ConfirmButton")); }

    static std::array<bool, 3> FramesShown(Level6_ChooseCharacter& panel) {
        // All entries start false, so a short frame list or a null frame reads as not shown.
        std::array<bool, 3> shown{};
        for (size_t i = 0; i < 3 && i < panel.selectCharacterFrame.size(); ++i)
            shown[i] = panel.selectCharacterFrame[i] && panel.selectCharacterFrame[i]->ActiveSelf();
        return shown;
    }
};

struct HallChoiceCase {
    const char* name;
    int pictures;  // the pictures touched in one gesture
    std::array<bool, 3> frames;
    int nextLevel;  // 0: refused
    const char* log;
};

// Only the single flags and the full set lead to a level: 1 to 7, 2 to 8, 4 to 9 and 7 to 10. A
// pair such as 1 | 2 = 3 is refused. The names differ between columns: the Knight picture is
// "AuntWen" in the row name and "Nate" in the log.
const HallChoiceCase kChoiceCases[] = {
    {"Leo", kHyde, {true, false, false}, 7, "選擇人物 : Hyde"},
    {"AuntWen", kKnight, {false, true, false}, 8, "選擇人物 : Nate"},
    {"Mira", kGrant, {false, false, true}, 9, "選擇人物 : Grant"},
    {"LeoAndAuntWen", kHyde | kKnight, {false, false, false}, 0, "無效"},
    {"LeoAndMira", kHyde | kGrant, {false, false, false}, 0, "無效"},
    {"AuntWenAndMira", kKnight | kGrant, {false, false, false}, 0, "無效"},
    {"AllThree", kHyde | kKnight | kGrant, {true, true, true}, 10, "選擇人物 : ALL"},
    {"Nobody", 0, {false, false, false}, 0, "無效"},
};

enum class Gesture { Fingers, Mouse };

struct GestureCase {
    const char* name;
    Gesture gesture;
};

const GestureCase kGestures[] = {{"Fingers", Gesture::Fingers}, {"Mouse", Gesture::Mouse}};

class HallChoiceCaseTest : public HallChoiceTest,
                           public ::testing::WithParamInterface<std::tuple<HallChoiceCase, GestureCase>> {};

TEST_P(HallChoiceCaseTest, TheGestureSelectsFramesAndTheConfirmFollowsOrRefuses) {
    const auto& [row, gesture] = GetParam();
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    if (gesture.gesture == Gesture::Fingers)
        TouchTogether(*panel, row.pictures);
    else
        SweepWithMouse(*panel, row.pictures);
    // The set is kept even when it will be refused: a pair leaves 3, 5 or 6 here although no frame
    // is lit for it.
    EXPECT_EQ(panel->confirmChooseCharacter, row.pictures);
    EXPECT_EQ(panel->tempChooseCharacter, 0) << "the release ends the gesture";
    EXPECT_EQ(FramesShown(*panel), row.frames);

    // The capture begins after the gesture, so the one expected line must come from the confirm.
    tw::LogCapture log;
    Confirm(*panel);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, row.log), 1);
    if (row.nextLevel == 0) {
        EXPECT_EQ(GameData::nowLevel, 6);
        EXPECT_TRUE(Panel()) << "a refused choice leaves the panel open";
        EXPECT_TRUE(PlayerData::Create()->chosenLevels.empty());
        return;
    }
    // The level and the record are checked straight after the tap; the scene is given two more
    // frames before its name is read.
    EXPECT_EQ(GameData::nowLevel, row.nextLevel);
    EXPECT_TRUE(GameData::isNewGame);
    EXPECT_EQ(PlayerData::Create()->chosenLevels, std::vector<int>{row.nextLevel});
    Frames(2);
    EXPECT_EQ(tw::Scene::Name(), "GameScene");
}

// Every choice is made with both gestures, 8 x 2 = 16 tests, named like "Leo_Fingers".
INSTANTIATE_TEST_SUITE_P(Choices, HallChoiceCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kChoiceCases), ::testing::ValuesIn(kGestures)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST_F(HallChoiceTest, TheChoiceClearsLevelSixsSaveSoTheNextLevelStartsNew) {
    // One reply is played so that level 6 has a save to clear; the assertion below makes sure
    // there is one before the choice is made.
    Say("I", "Look", "Leo");
    ASSERT_EQ(PlayerData::Create()->tempLevel, 6);
    // Set to false so that the true expected at the end can only come from the choice.
    GameData::isNewGame = false;  // level 6 was continued from the home screen
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    TouchTogether(*panel, kGrant);
    Confirm(*panel);
    const PlayerData& record = *PlayerData::Create();
    EXPECT_EQ(record.tempLevel, -1);
    EXPECT_EQ(record.tempLevelData, "");
    EXPECT_TRUE(GameData::isNewGame);
    EXPECT_TRUE(PlayerData::HasePlayerData()) << "the cleared save is written";
}

TEST_F(HallChoiceTest, AHoveringMouseGathersNothingAndANewGestureReplacesTheSelection) {
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    // The mouse passes over every picture without a press, so neither the running set nor the
    // confirmed one may change.
    for (int i = 0; i < 3; ++i) {
        tw::Input::PointerMoved(0, PictureAt(*panel, i));
        Frames(1);
    }
    EXPECT_EQ(panel->tempChooseCharacter, 0);
    EXPECT_EQ(panel->confirmChooseCharacter, 0);
    TouchTogether(*panel, kHyde | kKnight | kGrant);
    // The earlier set was 7; if the new gesture were added to it, the result would stay 7 instead
    // of becoming kKnight.
    SweepWithMouse(*panel, kKnight);
    EXPECT_EQ(panel->confirmChooseCharacter, kKnight);
    EXPECT_EQ(FramesShown(*panel), (std::array<bool, 3>{false, true, false}));
}

// Two fingers on Leo's picture must not read as Aunt Wen's flag.
TEST_F(HallChoiceTest, TwoFingersOnOnePictureCountItOnce) {
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    const tw::Vec2 leo = PictureAt(*panel, 0);
    tw::Input::PointerPressed(1, leo);
    // Both fingers are down before either is lifted, so they belong to one gesture. Summing the
    // flags would give 1 + 1 = 2, which is kKnight; the expected value stays 1.
    tw::Input::PointerPressed(2, leo);
    Frames(1);
    tw::Input::PointerReleased(1, leo);
    tw::Input::PointerReleased(2, leo);
    Frames(1);
    EXPECT_EQ(panel->confirmChooseCharacter, kHyde);
}

TEST_F(HallChoiceTest, TheCloseButtonGoesBackToTheHallWithoutChoosing) {
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    // A valid choice is selected first, so the test shows that closing drops even a set the
    // confirm button would accept.
    TouchTogether(*panel, kGrant);
    Tap(*panel->GetNode().Find("Face/CloseButton"));
    Seconds(0.5f);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(GameData::nowLevel, 6);
    EXPECT_EQ(tw::Scene::Name(), "GameScene");
    EXPECT_TRUE(PlayerData::Create()->chosenLevels.empty());
}

TEST_F(HallChoiceTest, TheHallsButtonReplacesTheViewWithTheChoice) {
    auto* hall = OpenPanel<Level6_LookHall>(kLookHall);
    ASSERT_TRUE(hall);
    Frames(20);
    Tap(*hall->GetNode().Find("Device/ChooseButton"));
    EXPECT_TRUE(Hub().GetCanvasTransform()->GetComponentsInChildren<Level6_LookHall>().empty());
    ASSERT_TRUE(Panel());
    // The choice must hang on the canvas itself: under the hall view it would go away together
    // with that view.
    EXPECT_EQ(Panel()->GetNode().Parent(), Hub().GetCanvasTransform());
}

TEST_F(HallChoiceTest, AChoiceOfALevelNotInTheGameYetIsToldItIsComingAndStays) {
    // Grant alone leads to level 9, so taking away that level's Game table leaves a valid set with
    // no level to start.
    fs::remove(ContentDir() / "Data/LevelData/Game_1_9.txt");
    Level6_ChooseCharacter* panel = OpenChoice();
    ASSERT_TRUE(panel);
    TouchTogether(*panel, kGrant);
    tw::LogCapture log;
    Confirm(*panel);
    // The prefix shared by all the accepted choices is counted, so no choice at all may have been
    // logged.
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "選擇人物"), 0);
    EXPECT_EQ(GameData::nowLevel, 6);
    EXPECT_TRUE(Panel());
    EXPECT_TRUE(PlayerData::Create()->chosenLevels.empty());
}

}  // namespace
