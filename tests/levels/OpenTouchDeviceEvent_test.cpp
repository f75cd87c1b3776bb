// The darkroom's touch screen (level 1-3) through the template the game
// ships: it opens the card panel only for "True" with its capital T, the
// key panel otherwise; it passes its load flag on, so a replay opens
// neither; and it leaves no object of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "events/JiugonggePassword.h"
#include "events/JiugonggePuzzle_Press.h"
#include "levels/OpenTouchDeviceEvent.h"
#include "platform/core/node.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kTouchDevice = "Templates/Game/Event/Series_1/3/TouchDevice";

class TouchDeviceTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 3));
    }
    // Opens the touch screen; true when its own object is gone.
    bool Open(bool isLoadGame = false) {
        EventBase* device = Hub().OpenEventTemplate(kTouchDevice, isLoadGame);
        return device && device->GetNode().Removed();
    }
    template <class Panel>
    size_t OpenPanels() const {
        size_t open = 0;
        for (Panel* panel : Hub().GetCanvasTransform()->GetComponentsInChildren<Panel>())
            if (!panel->GetNode().Removed()) ++open;
        return open;
    }
};

struct CardCase {
    const char* name;
    const char* value;  // "" leaves the variable unset
    bool cardPanel;
};

class TouchDeviceCardTest : public TouchDeviceTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(TouchDeviceCardTest, OpensTheCardPanelOnlyForCapitalTrue) {
    const CardCase& row = GetParam();
    if (*row.value) Hub().SetEventData(OpenTouchDeviceEvent::kCardVariable, row.value);
    EXPECT_TRUE(Open());
    EXPECT_EQ(OpenPanels<JiugonggePassword>(), row.cardPanel ? 1u : 0u);
    EXPECT_EQ(OpenPanels<JiugonggePuzzle_Press>(), row.cardPanel ? 0u : 1u);
}

const CardCase kCardCases[] = {
    {"CapitalTrue", "True", true},
    {"LowerCaseTrue", "true", false},
    {"Unset", "", false},
    {"OddValue", "Yes", false},
};

INSTANTIATE_TEST_SUITE_P(Cards, TouchDeviceCardTest, ::testing::ValuesIn(kCardCases),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return info.param.name; });

TEST_F(TouchDeviceTest, PanelsComeFromTheLevelsOwnFolder) {
    EXPECT_EQ(OpenTouchDeviceEvent::PanelPath(Hub()), "Templates/Game/Event/Series_1/3/3OpenTouchDevice_NoCard");
    Hub().SetEventData(OpenTouchDeviceEvent::kCardVariable, "True");
    EXPECT_EQ(OpenTouchDeviceEvent::PanelPath(Hub()), "Templates/Game/Event/Series_1/3/3OpenTouchDevice_HaveCard");
}

// A switch that runs in a replay hands the replay on: the panels, which
// are not replayed, drop themselves unseen.
TEST_F(TouchDeviceTest, PassesTheReplayFlagOnSoAReplayOpensNeitherPanel) {
    for (const char* card : {"True", ""}) {
        Hub().SetEventData(OpenTouchDeviceEvent::kCardVariable, card);
        auto* device = tw::Node::Create("ReplayedDevice", Hub().GetCanvasTransform())->AddComponent<OpenTouchDeviceEvent>();
        device->loadGameExcute = true;
        device->Init(&Hub(), true);
        EXPECT_TRUE(device->GetNode().Removed()) << card;
        EXPECT_EQ(OpenPanels<JiugonggePassword>(), 0u) << card;
        EXPECT_EQ(OpenPanels<JiugonggePuzzle_Press>(), 0u) << card;
    }
}

}  // namespace
