// The seeded restless player through the whole game as shipped (start-up,
// home, pages, adverts, the level, its end screen), unguided and guided.
// Nothing may crash, no error line may show up, the record on disk must
// stay whole JSON after every step, and the same seed must play the same
// game; guided, it gets through the hall's choice to an ending.
#include "solver/AutoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "platform/ads/simulation.h"
#include "services/GameSettings.h"
#include "support/game_world.h"

namespace {

// A walk: its random seed, and whether the player has come far already (a
// level left half-way, the three ordinary endings seen, so the inbox has a
// mail) or starts the game for the first time.
struct RandomWalk {
    unsigned seed;
    bool farAlready;
};

void PrintTo(const RandomWalk& walk, std::ostream* os) {
    *os << "seed " << walk.seed << (walk.farAlready ? ", far already" : ", first start");
}

constexpr size_t kSteps = 1500;

// Walks of kind W, each in a game world of its own whose settings the game
// reads again; a test may start its world over (NewWorld).
template <class W>
class OwnWorldTest : public ::testing::TestWithParam<W> {
protected:
    void SetUp() override { NewWorld(); }
    void TearDown() override {
        GameSettings::Reload();
        world_.reset();
    }
    void NewWorld() {
        world_.reset();
        world_.emplace(TRIWORD_CONTENT_DIR, "triword-walk");
        GameSettings::Reload();
        StartRecord();
    }
    // What the walk's record holds before the game starts.
    virtual void StartRecord() {}
    std::optional<testsupport::GameWorld> world_;
};

class RandomPlayTest : public OwnWorldTest<RandomWalk> {
protected:
    void StartRecord() override {
        if (GetParam().farAlready) ComeFar();
    }
    static void ComeFar() {
        PlayerData& record = *PlayerData::Create();
        record.isSelectLanguage = true;
        record.isShowAdsTip = true;
        record.language = "English";
        record.completeStory[0] = 7;
        record.tempSeries = 1;
        record.tempLevel = 1;
        record.tempLevelData = ",I_Look_Bed";
        ASSERT_TRUE(record.Save());
    }
    // The actions of a walk of `steps` steps, and its problems.
    std::vector<std::string> Walk(size_t steps, std::vector<std::string>& problems, std::set<std::string>& scenes) {
        AutoPlayer player(GetParam().seed);
        std::vector<std::string> actions;
        if (player.Begin())
            for (size_t step = 1; step <= steps; ++step) actions.push_back(player.Step(step));
        problems = player.Problems();
        scenes = player.Scenes();
        return actions;
    }
};

TEST_P(RandomPlayTest, NothingBreaksAndTheRecordStaysReadable) {
    std::vector<std::string> problems;
    std::set<std::string> scenes;
    Walk(kSteps, problems, scenes);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    // These seeds' walks reach the home screen and a level.
    EXPECT_TRUE(scenes.count("HomeScene") && scenes.count("GameScene")) << ::testing::PrintToString(scenes);
}

TEST_P(RandomPlayTest, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> problems;
    std::set<std::string> scenes;
    const std::vector<std::string> first = Walk(200, problems, scenes);
    NewWorld();
    EXPECT_EQ(Walk(200, problems, scenes), first);
}

// Seed 1's second step writes no record, so the broken file stays broken.
TEST(AutoPlayerTest, ARecordFileThatIsNotWholeJsonIsReportedWithTheStep) {
    testsupport::GameWorld world(TRIWORD_CONTENT_DIR, "triword-autoplay-broken");
    AutoPlayer player(1);
    ASSERT_TRUE(player.Begin());
    player.Step(1);
    std::filesystem::create_directories(world.DataFolder() / "Data");
    std::ofstream(world.DataFolder() / "Data/PlayerData.json") << "{\"language\": \"Eng";
    player.Step(2);
    ASSERT_FALSE(player.Problems().empty());
    EXPECT_NE(player.Problems()[0].find("step 2 ("), std::string::npos) << player.Problems()[0];
    EXPECT_NE(player.Problems()[0].find("the record file is not whole JSON"), std::string::npos)
        << player.Problems()[0];
}

// Guided walks from a record that has come as far as the hall (level 6
// open, nothing of it played): the guide goes into the hall, makes the
// choice and plays the level it leads to through to its story ending,
// which the record keeps.
struct GuidedWalk {
    unsigned seed;
    size_t steps;
};

void PrintTo(const GuidedWalk& walk, std::ostream* os) { *os << "seed " << walk.seed << ", " << walk.steps << " steps"; }

class GuidedPlayTest : public OwnWorldTest<GuidedWalk> {
protected:
    void StartRecord() override {
        PlayerData& record = *PlayerData::Create();
        record.isSelectLanguage = true;
        record.isShowAdsTip = true;
        record.language = "English";
        record.isOldDataToNew = true;  // else the start-up's migration takes the old format's level 1
        record.unLockLevel_new[0] = 6;
        ASSERT_TRUE(record.Save());
    }
};

TEST_P(GuidedPlayTest, FromTheHallThroughAChosenLevelToItsEnding) {
    AutoPlayer player(GetParam().seed, true);
    ASSERT_TRUE(player.Begin());
    for (size_t step = 1; step <= GetParam().steps && player.EndingsReached().empty(); ++step) player.Step(step);
    for (const std::string& problem : player.Problems()) ADD_FAILURE() << problem;
    EXPECT_TRUE(player.LevelsEntered().contains(6)) << ::testing::PrintToString(player.LevelsEntered());
    ASSERT_FALSE(player.EndingsReached().empty()) << ::testing::PrintToString(player.LevelsEntered());
    // An ending is only ever reached in a level the hall leads to, and the
    // record keeps a bit of it.
    EXPECT_GE(*player.EndingsReached().begin(), 7);
    EXPECT_NE(player.CompleteStory(), 0);
}

TEST_P(GuidedPlayTest, TheSameSeedPlaysTheSameGame) {
    auto walk = [] {
        AutoPlayer player(GetParam().seed, true);
        std::vector<std::string> actions;
        if (player.Begin())
            for (size_t step = 1; step <= 300; ++step) actions.push_back(player.Step(step));
        return actions;
    };
    const std::vector<std::string> first = walk();
    NewWorld();
    EXPECT_EQ(walk(), first);
}

INSTANTIATE_TEST_SUITE_P(Walks, GuidedPlayTest,
                         ::testing::Values(GuidedWalk{1, 1500}, GuidedWalk{2, 1500}, GuidedWalk{3, 1500}),
                         [](const ::testing::TestParamInfo<GuidedWalk>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

INSTANTIATE_TEST_SUITE_P(Walks, RandomPlayTest,
                         ::testing::Values(RandomWalk{1, false}, RandomWalk{2, false}, RandomWalk{3, false},
                                           RandomWalk{4, true}, RandomWalk{5, true}),
                         [](const ::testing::TestParamInfo<RandomWalk>& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.farAlready ? "FarAlready" : "FirstStart");
                         });

}  // namespace
