// The attic's skylight catch (level 1-7) through the templates the game
// ships: nine plain lamps, and only Leo's round window, a ring of eight
// around a dark middle, lets go. It then takes us onto the roof (the
// drainpipe given, the skylight card taken) and leaves the device's lamp
// count alone; any other shape, the lock's stock pattern among them, keeps
// the catch shut.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "events/JiugonggePassword.h"
#include "events/JiugonggePassword_NoCardItem.h"
#include "levels/Level7_OpenDevice.h"
#include "platform/core/node.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kCatch = "Templates/Game/Event/Series_1/7/SkylightLamps";

class AtticSkylightTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 7));
        Hub().SetEventData(Level7_OpenDevice::kStatusVariable, "3");
    }
    // Lights the lamps whose places in `pattern` hold "1", then confirms.
    static void Enter(JiugonggePassword& lamps, const std::string& pattern) {
        for (size_t cell = 0; cell < pattern.size(); ++cell)
            if (pattern[cell] == '1') dynamic_cast<JiugonggePassword_NoCardItem&>(*lamps.items[cell]).OnClick();
        lamps.OnConfirm();
        UntilSettled();
    }
    // The catch still open over the level, or null.
    JiugonggePassword* OpenCatch() const {
        for (JiugonggePassword* lamps : Hub().GetCanvasTransform()->GetComponentsInChildren<JiugonggePassword>())
            if (!lamps->GetNode().Removed()) return lamps;
        return nullptr;
    }
};

TEST_F(AtticSkylightTest, IsAGridOfNinePlainLamps) {
    JiugonggePassword* lamps = OpenPanel<JiugonggePassword>(kCatch);
    ASSERT_NE(lamps, nullptr);
    ASSERT_EQ(lamps->items.size(), 9u);
    for (const auto& cell : lamps->items)
        EXPECT_NE(dynamic_cast<JiugonggePassword_NoCardItem*>(cell.Get()), nullptr) << cell->GetNode().Name();
}

struct PatternCase {
    const char* name;
    const char* pattern;  // one "1" (lit) or "0" per lamp, row by row from the top left
    bool opens;
};

void PrintTo(const PatternCase& row, std::ostream* out) { *out << row.name; }

class AtticSkylightPatternTest : public AtticSkylightTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(AtticSkylightPatternTest, OnlyLeosRoundWindowLetsGo) {
    JiugonggePassword* lamps = OpenPanel<JiugonggePassword>(kCatch);
    ASSERT_NE(lamps, nullptr);
    Enter(*lamps, GetParam().pattern);
    EXPECT_EQ(OpenCatch() == nullptr, GetParam().opens);
    EXPECT_EQ(SavedReplies(), GetParam().opens ? ",I_Complete_Skylight" : "");
    EXPECT_EQ(Hub().HasItem("Drainpipe"), GetParam().opens);
    EXPECT_EQ(Hub().GetEventData(Level7_OpenDevice::kStatusVariable), "3");
}

const PatternCase kPatternCases[] = {
    {"RoundWindow", "111101111", true},
    {"StockPlus", "010111010", false},
    {"AllNine", "111111111", false},
    {"NoLamp", "000000000", false},
    {"MiddleOnly", "000010000", false},
    {"KitesZ", "111010111", false},
    {"RingMissingACorner", "111101110", false},
};

INSTANTIATE_TEST_SUITE_P(Patterns, AtticSkylightPatternTest, ::testing::ValuesIn(kPatternCases),
                         testsupport::CaseName{});

TEST_F(AtticSkylightTest, AWrongShapeCanBeMendedOnTheSamePanel) {
    JiugonggePassword* lamps = OpenPanel<JiugonggePassword>(kCatch);
    ASSERT_NE(lamps, nullptr);
    Enter(*lamps, "010111010");
    Seconds(1.2f);
    ASSERT_EQ(OpenCatch(), lamps);
    Enter(*lamps, "111101111");
    EXPECT_EQ(OpenCatch(), nullptr);
    EXPECT_EQ(SavedReplies(), ",I_Complete_Skylight");
}

}  // namespace
