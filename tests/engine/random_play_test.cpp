// A restless player: taps anywhere and presses the back key, at random,
// through the whole game as shipped (start-up, home, pages, adverts, the
// level, its end screen). Nothing may crash, no content error may show up,
// and the record on disk must stay readable all along.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>

#include "support/case_names.h"
#include "support/file_faults.h"
#include "support/game_world.h"
#include "support/play.h"

#include "data/PlayerData.h"
#include "engine/InitSystem.h"
#include "platform/ads/simulation.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/json.h"
#include "services/GameSettings.h"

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

class RandomPlayTest : public ::testing::TestWithParam<RandomWalk> {
protected:
    void SetUp() override {
        world_.emplace(TRIWORD_CONTENT_DIR, "triword-random-play");
        tw::ads::Simulation::Reset();
        GameSettings::Reload();
    }
    void TearDown() override {
        tw::ads::Simulation::Reset();
        GameSettings::Reload();
        world_.reset();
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
    // The record file, once there is one, is whole JSON.
    void ExpectReadableRecord() const {
        const auto file = world_->DataFolder() / "Data/PlayerData.json";
        if (!std::filesystem::exists(file)) return;
        tw::Json record;
        std::string error;
        EXPECT_TRUE(tw::ParseJson(testsupport::ReadFile(file), record, error) && record.is_object()) << error;
    }
    std::optional<testsupport::GameWorld> world_;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheRecordStaysReadable) {
    if (GetParam().farAlready) ComeFar();
    std::mt19937 random(GetParam().seed);
    std::uniform_real_distribution<float> x(0, tw::Screen::kWidth), y(0, tw::Screen::kHeight);
    std::uniform_int_distribution<int> action(0, 99), pause(1, 40);
    std::set<std::string> scenes;
    tw::LogCapture log;
    ASSERT_TRUE(tw::Scene::LoadNow(kStartUpSceneName));
    for (int step = 0; step < 1500; ++step) {
        int roll = action(random);
        if (roll < 4) {
            tw::Input::KeyPressed(tw::Key::Escape);
            testsupport::PlayFrames(1);
            tw::Input::KeyReleased(tw::Key::Escape);
        } else {
            testsupport::TapAt({x(random), y(random)});
        }
        testsupport::PlayFrames(pause(random));
        scenes.insert(tw::Scene::Name());
        if (step % 100 == 0) ExpectReadableRecord();
    }
    for (const tw::LogLine& line : log.Lines())
        if (line.level == tw::LogLevel::Error) ADD_FAILURE() << line.text;
    // These seeds' walks reach the home screen and a level.
    EXPECT_TRUE(scenes.count("HomeScene") && scenes.count("GameScene")) << ::testing::PrintToString(scenes);
}

INSTANTIATE_TEST_SUITE_P(Walks, RandomPlayTest,
                         ::testing::Values(RandomWalk{1, false}, RandomWalk{2, false}, RandomWalk{3, false},
                                           RandomWalk{4, true}, RandomWalk{5, true}),
                         [](const ::testing::TestParamInfo<RandomWalk>& info) {
                             const RandomWalk& walk = info.param;
                             return "Seed" + std::to_string(walk.seed) +
                                    (walk.farAlready ? "FarAlready" : "FirstStart");
                         });

}  // namespace
