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

// One option text with the result it must give. For a refused text, series and level are the
// values the two outputs held before the call, since a refusal must not touch them.
struct OptionCase {
    const char* name;
    const char* text;
    bool ok;
    int series, level;
};

class LevelOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(LevelOptionTest, ReadsSeriesDashLevel) {
    // No accepted row gives -7, so finding it afterwards proves that nothing was written. "1-"
    // shows why this matters: its series reads as 1, yet both numbers must stay -7.
    int series = -7, level = -7;
    EXPECT_EQ(ParseLevelOption(GetParam().text, series, level), GetParam().ok) << GetParam().text;
    EXPECT_EQ(series, GetParam().series);
    EXPECT_EQ(level, GetParam().level);
}

// A text counts only as a whole: "1-2x" is refused rather than read as 1-2, and "0-1" is refused
// because a series starts at 1.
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
        // The folder is switched before the reset, so the record that the test creates belongs to
        // its own directory.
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
    // Create() must hand out the same record on each call, as the two fields are set through
    // separate calls.
    PlayerData::Create()->tempSeries = 1;
    PlayerData::Create()->tempLevel = 4;
    // An empty reason means the level can be continued.
    EXPECT_EQ(WhyNotContinuable(1, 4), "");
    EXPECT_TRUE(SetCurrentLevel(1, 4, true));
    EXPECT_EQ(GameData::nowSeries, 1);
    EXPECT_EQ(GameData::nowLevel, 4);
    // The third argument asks to continue, so it ends up reversed in isNewGame.
    EXPECT_FALSE(GameData::isNewGame);
}

// Continuing a level whose save the record does not hold is refused and
// changes nothing: a new game would wipe the save of the level left.
TEST_F(LevelEntryTest, ContinuingWithoutThatLevelsSaveIsRefused) {
    struct Case {
        int savedSeries, savedLevel;
        const char* why;
    };
    // No save at all, the right series with another level, and the right level in another series:
    // both numbers have to match.
    const Case cases[] = {
        {-1, -1, "level 1-4 cannot be continued: the record holds no level save"},
        {1, 2, "level 1-4 cannot be continued: the record holds the save of level 1-2"},
        {2, 4, "level 1-4 cannot be continued: the record holds the save of level 2-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The record is changed in memory without Save(), which is what lets the last check of the
        // loop ask that no record was written.
        PlayerData::Create()->tempSeries = c.savedSeries;
        PlayerData::Create()->tempLevel = c.savedLevel;
        // Level 2-3 is neither the level asked for nor one of the saved ones, so a write to either
        // number would show. A silent fall back to a new game would turn isNewGame true.
        GameData::nowSeries = 2;
        GameData::nowLevel = 3;
        GameData::isNewGame = false;
        EXPECT_EQ(WhyNotContinuable(1, 4), c.why);
        // Capturing starts after WhyNotContinuable(), so the one error counted comes from
        // SetCurrentLevel().
        LogCapture log;
        EXPECT_FALSE(SetCurrentLevel(1, 4, true));
        EXPECT_EQ(log.Count(LogLevel::Error, c.why), 1);
        EXPECT_EQ(GameData::nowSeries, 2);
        EXPECT_EQ(GameData::nowLevel, 3);
        EXPECT_FALSE(GameData::isNewGame);
        EXPECT_FALSE(PlayerData::HasePlayerData()) << "nothing is written";
    }
}

TEST(LevelSceneDataTest, TheLevelSceneAndItsTemplatesAreSound) {
    fs::path saved = Files::ContentFolder();
    Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    // Comparing with an empty list makes a failure print the problems found. EXPECT carries on
    // after a failure, so the content folder is still put back below.
    EXPECT_EQ(CheckScene(kLevelSceneName), std::vector<std::string>{});
    EXPECT_EQ(Templates::Check("Templates/Game/Answer"), std::vector<std::string>{});
    EXPECT_EQ(Templates::Check("Templates/Game/GameTipItem"), std::vector<std::string>{});
    Files::SetContentFolder(saved);
}

}  // namespace
