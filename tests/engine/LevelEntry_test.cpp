// Going straight into a level from the command line, and the level scene's
// own data (the game's real scene and card templates).
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/LevelEntry.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/io/templates.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

struct OptionCase {
    const char* name;
    const char* text;
    bool ok;
    int series, level;
};

class LevelOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LevelOptionTest, ReadsSeriesDashLevel) {
    int series = -7, level = -7;
    EXPECT_EQ(ParseLevelOption(GetParam().text, series, level), GetParam().ok) << GetParam().text;
    EXPECT_EQ(series, GetParam().series);
    EXPECT_EQ(level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Texts, LevelOptionTest,
                         ::testing::Values(OptionCase{"FirstLevel", "1-1", true, 1, 1},
                                           OptionCase{"TwoDigitLevel", "2-10", true, 2, 10},
                                           OptionCase{"NoDash", "1", false, -7, -7},
                                           OptionCase{"SeriesZero", "0-1", false, -7, -7},
                                           OptionCase{"NoLevel", "1-", false, -7, -7},
                                           OptionCase{"TrailingLetter", "1-2x", false, -7, -7},
                                           OptionCase{"NegativeSeries", "-1-2", false, -7, -7},
                                           OptionCase{"Letters", "a-b", false, -7, -7}),
                         testsupport::CaseName{});

class LevelEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = testsupport::MakeTempDir("triword-level-entry-data");
        Files::SetDataFolder(dataDir_);
        PlayerData::Reset();
    }
    void TearDown() override {
        PlayerData::Reset();
        fs::remove_all(dataDir_);
    }
    fs::path dataDir_;
};

TEST_F(LevelEntryTest, ContinuingTheSavedLevelContinuesIt) {
    PlayerData::Create()->tempSeries = 1;
    PlayerData::Create()->tempLevel = 4;
    SetCurrentLevel(1, 4, true);
    EXPECT_EQ(GameData::nowSeries, 1);
    EXPECT_EQ(GameData::nowLevel, 4);
    EXPECT_FALSE(GameData::isNewGame);
}

TEST_F(LevelEntryTest, ContinuingAnotherLevelThanTheSavedOneStartsItNew) {
    PlayerData::Create()->tempSeries = 1;
    PlayerData::Create()->tempLevel = 2;
    LogCapture log;
    SetCurrentLevel(1, 4, true);
    EXPECT_TRUE(GameData::isNewGame);
    EXPECT_EQ(log.Count(LogLevel::Error, "level 1-4: the level save is of level 1-2; starting the level new"), 1);
}

TEST(LevelSceneDataTest, TheLevelSceneAndItsTemplatesAreSound) {
    fs::path saved = Files::ContentFolder();
    Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    EXPECT_EQ(CheckScene(kLevelSceneName), std::vector<std::string>{});
    EXPECT_EQ(Templates::Check("Templates/Game/Answer"), std::vector<std::string>{});
    EXPECT_EQ(Templates::Check("Templates/Game/GameTipItem"), std::vector<std::string>{});
    Files::SetContentFolder(saved);
}

}  // namespace
