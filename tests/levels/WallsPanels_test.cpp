// The panels inside the walls (level 9 of series 1) as the level ships
// them, each over its ready-made board or lock: every one opens with the
// level's own title, and says "already open" instead while the card it
// gives is held.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct WallsPanel {
    const char* name;
    const char* templatePath;
    const char* title;  // the panel's title in English
    const char* gives;  // the card the panel's reply gives; held, the panel does not open
};

constexpr WallsPanel kWallsPanels[] = {
    {"VentLatch", "Templates/Game/Event/Series_1/9/VentMaze", "The vent latch", "RecordsRoom"},
    {"CardBoxLid", "Templates/Game/Event/Series_1/9/IndexTiles", "The card box lid", "IndexCard"},
    {"FileCabinet", "Templates/Game/Event/Series_1/9/LetterWheels", "SUBJECTS", "LeoFile"},
};

class WallsPanelTest : public GameLevelsFixture, public ::testing::WithParamInterface<WallsPanel> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 9));
    }
};

TEST_P(WallsPanelTest, OpensWithTheLevelsTitle) {
    EventBase* panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    ASSERT_NE(panel, nullptr);
    Seconds(0.3f);
    ASSERT_FALSE(panel->GetNode().Removed());
    tw::Node* title = panel->GetNode().Find("Face/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<tw::Label>()->text, GetParam().title);
}

TEST_P(WallsPanelTest, SaysAlreadyOpenInsteadOfOpeningWhileItsCardIsHeld) {
    Hub().StartRoutine(Hub().GetItem({GetParam().gives}));
    UntilSettled();
    ASSERT_TRUE(Hub().HasItem(GetParam().gives));
    tw::Ref<EventBase> panel = Hub().OpenEventTemplate(GetParam().templatePath, false);
    UntilTyped();
    EXPECT_TRUE(!panel || panel->GetNode().Removed());
    EXPECT_EQ(ResultShown(), "It's already open.");
}

INSTANTIATE_TEST_SUITE_P(Panels, WallsPanelTest, ::testing::ValuesIn(kWallsPanels), testsupport::CaseName{});

}  // namespace
