// The guide of the seeded player: its choice of level at home (its walks
// are in AutoPlayer_test.cpp).
#include "solver/AutoPlayerGuide.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "support/game_world.h"

namespace {

// Where a guided player goes from home when no level is left half-way:
// only ever a level the record opens (the series' levels up to the highest
// unlocked, the levels the hall led to), and mostly the furthest of the
// series.
struct GuideLevelCase {
    const char* name;
    int unlocked;
    std::vector<int> chosen;
    std::set<int> open;
    int furthest;
};

class GuideLevelChoiceTest : public ::testing::TestWithParam<GuideLevelCase> {
protected:
    testsupport::GameWorld world_{TRIWORD_CONTENT_DIR, "triword-guided-level"};
};

TEST_P(GuideLevelChoiceTest, GoesOnlyIntoOpenLevelsAndMostlyTheFurthest) {
    PlayerData& record = *PlayerData::Create();
    record.unLockLevel_new[0] = GetParam().unlocked;
    record.chosenLevels = GetParam().chosen;
    std::mt19937 random(7);
    AutoPlayerGuide guide(random);
    std::map<int, int> entered;
    for (int i = 0; i < 400; ++i) ++entered[guide.LevelToEnter()];
    for (const auto& [level, times] : entered) EXPECT_TRUE(GetParam().open.contains(level)) << "level " << level;
    EXPECT_GT(entered[GetParam().furthest], 200) << "the furthest level, " << GetParam().furthest;
}

INSTANTIATE_TEST_SUITE_P(
    Records, GuideLevelChoiceTest,
    ::testing::Values(GuideLevelCase{"FirstStart", 1, {}, {1}, 1},
                      GuideLevelCase{"ThirdLevelOpen", 3, {}, {1, 2, 3}, 3},
                      GuideLevelCase{"TwoCompanionsFollowed", 6, {7, 9}, {1, 2, 3, 4, 5, 6, 7, 9}, 6},
                      GuideLevelCase{"EverythingOpen", 7, {7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6}),
    [](const ::testing::TestParamInfo<GuideLevelCase>& info) { return std::string(info.param.name); });

}  // namespace
