// The panels of the kitchen and of the walls (levels 8 and 9 of series 1)
// as the levels ship them, each over its ready-made board or lock: every one
// opens with the level's own title, and says "already open" instead while
// the card it gives is held.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct LevelPanel {
    const char* name;
    int level;  // of series 1: the panel opens over it
    const char* templatePath;
    const char* title;  // the panel's title in English
    const char* gives;  // the card the panel's reply gives; held, the panel does not open
};

constexpr LevelPanel kPanels[] = {
    {"Stove", 8, "Templates/Game/Event/Series_1/8/Stove", "Aunt Wen's stove", "MistyWindow"},
    {"Safe", 8, "Templates/Game/Event/Series_1/8/WenSafeDial", "Aunt Wen's safe", "WenNotebook"},
    {"TeaTin", 8, "Templates/Game/Event/Series_1/8/TallyTin", "The tea tin", "FuseKey"},
    {"FuseBox", 8, "Templates/Game/Event/Series_1/8/FuseBoard", "The fuse box", "HummingDoor"},
    {"CellarDoor", 8, "Templates/Game/Event/Series_1/8/CellarBall", "The cellar door", "UnlockedDoor"},
    {"VentLatch", 9, "Templates/Game/Event/Series_1/9/VentMaze", "The vent latch", "RecordsRoom"},
    {"CardBoxLid", 9, "Templates/Game/Event/Series_1/9/IndexTiles", "The card box lid", "IndexCard"},
    {"FileCabinet", 9, "Templates/Game/Event/Series_1/9/LetterWheels", "SUBJECTS", "LeoFile"},
};

class LevelPanelTest : public GameLevelsFixture, public ::testing::WithParamInterface<LevelPanel> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, GetParam().level));
    }
};

TEST_P(LevelPanelTest, OpensWithTheLevelsTitle) {
    EventBase* panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    ASSERT_NE(panel, nullptr);
    Seconds(0.3f);
    ASSERT_FALSE(panel->GetNode().Removed());
    tw::Node* title = panel->GetNode().Find("Face/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<tw::Label>()->text, GetParam().title);
}

TEST_P(LevelPanelTest, SaysAlreadyOpenInsteadOfOpeningWhileItsCardIsHeld) {
    Hub().StartRoutine(Hub().GetItem({GetParam().gives}));
    UntilSettled();
    ASSERT_TRUE(Hub().HasItem(GetParam().gives));
    tw::Ref<EventBase> panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    UntilTyped();
    EXPECT_TRUE(!panel || panel->GetNode().Removed());
    EXPECT_EQ(ResultShown(), "It's already open.");
}

INSTANTIATE_TEST_SUITE_P(Panels, LevelPanelTest, ::testing::ValuesIn(kPanels), testsupport::CaseName{});

}  // namespace
