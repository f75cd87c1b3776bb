// The attic's device (level 1-7) through the templates the game ships: the
// level variable "DeviceStatus" picks one of four versions of its nine-key
// panel, any other value opens nothing, and once the panel of all three
// lamps has given the skylight card the device only says it is open. Each
// version takes Leo's order; only the lit one unbolts the skylight.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/EventBase.h"
#include "events/JiugonggePuzzle_Press.h"
#include "levels/Level7_OpenDevice.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kDevice = "Templates/Game/Event/Series_1/7/OpenDevice";
constexpr const char* kLeosOrder = "74135";

class AtticDeviceTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 7));
    }
    // Opens the device; true when its own object is gone.
    bool Open(bool isLoadGame = false) {
        auto* device = tw::Node::Create("Device", Hub().GetCanvasTransform())->AddComponent<Level7_OpenDevice>();
        device->completeItem = "Skylight";
        device->Init(&Hub(), isLoadGame);
        return device->GetNode().Removed();
    }
    // The device panel that is open, or null; fails when more than one is.
    JiugonggePuzzle_Press* OpenPanel() const {
        JiugonggePuzzle_Press* open = nullptr;
        for (JiugonggePuzzle_Press* panel : Hub().GetCanvasTransform()->GetComponentsInChildren<JiugonggePuzzle_Press>())
            if (!panel->GetNode().Removed()) {
                EXPECT_EQ(open, nullptr) << "two device panels are open";
                open = panel;
            }
        return open;
    }
    static void Press(JiugonggePuzzle_Press& panel, const std::string& order) {
        for (const char key : order) panel.OnItemClick(key - '0');
        UntilSettled();
    }
};

struct PanelCase {
    const char* name;
    const char* status;  // "" leaves the variable unset
    const char* panel;   // the panel's object name
    const char* reply;   // what Leo's order sends on it
};

void PrintTo(const PanelCase& row, std::ostream* out) { *out << row.name; }

class AtticDevicePanelTest : public AtticDeviceTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    void SetUp() override {
        AtticDeviceTest::SetUp();
        if (*GetParam().status) Hub().SetEventData(Level7_OpenDevice::kStatusVariable, GetParam().status);
    }
};

TEST_P(AtticDevicePanelTest, OpensThePanelOfItsStatus) {
    EXPECT_TRUE(Open());
    JiugonggePuzzle_Press* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetNode().Name(), GetParam().panel);
    EXPECT_EQ(panel->completeReplyTheAnswer, GetParam().reply);
}

// A device whose template has it replayed still opens its panel as new,
// to wait for the player (a replayed panel would drop itself unseen).
TEST_P(AtticDevicePanelTest, OpensItsPanelAsNewEvenWhenReplayed) {
    auto* device = tw::Node::Create("Device", Hub().GetCanvasTransform())->AddComponent<Level7_OpenDevice>();
    device->loadGameExcute = true;
    device->Init(&Hub(), true);
    Seconds(0.5f);
    EXPECT_NE(OpenPanel(), nullptr);
}

TEST_P(AtticDevicePanelTest, LeosOrderSendsThePanelsReply) {
    Open();
    ASSERT_NE(OpenPanel(), nullptr);
    Press(*OpenPanel(), kLeosOrder);
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_NE(SavedReplies().find(std::string(",") + GetParam().reply), std::string::npos) << SavedReplies();
    EXPECT_EQ(Hub().HasItem("Skylight"), std::string(GetParam().reply) == "I_Complete_Device");
}

const PanelCase kPanelCases[] = {
    {"Unset", "", "7OpenDeviceEmpty", "I_Complete_DeviceDark"},
    {"NoLampLit", "0", "7OpenDeviceEmpty", "I_Complete_DeviceDark"},
    {"OneLampLit", "1", "7OpenDeviceOne", "I_Complete_DeviceDark"},
    {"TwoLampsLit", "2", "7OpenDeviceTwo", "I_Complete_DeviceDark"},
    {"AllLampsLit", "3", "7OpenDeviceAll", "I_Complete_Device"},
};

INSTANTIATE_TEST_SUITE_P(Statuses, AtticDevicePanelTest, ::testing::ValuesIn(kPanelCases),
                         testsupport::CaseName{});

TEST_F(AtticDeviceTest, AnyOtherStatusOpensNothing) {
    for (const char* status : {"4", "-1", "All", " 3", "3 "}) {
        Hub().SetEventData(Level7_OpenDevice::kStatusVariable, status);
        EXPECT_TRUE(Open()) << status;
        EXPECT_EQ(OpenPanel(), nullptr) << status;
    }
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(AtticDeviceTest, OnceTheSkylightIsUnboltedItOnlySaysSo) {
    Hub().SetEventData(Level7_OpenDevice::kStatusVariable, "3");
    Open();
    ASSERT_NE(OpenPanel(), nullptr);
    Press(*OpenPanel(), kLeosOrder);
    ASSERT_TRUE(Hub().HasItem("Skylight"));
    const std::string saved = SavedReplies();
    for (const char* status : {"3", "0"}) {
        Hub().SetEventData(Level7_OpenDevice::kStatusVariable, status);
        EXPECT_TRUE(Open()) << status;
        UntilTyped();
        EXPECT_EQ(OpenPanel(), nullptr) << status;
        EXPECT_EQ(ResultShown(), tw::Terms::Get("Game_IsOpened")) << status;
    }
    EXPECT_EQ(SavedReplies(), saved);
}

TEST_F(AtticDeviceTest, AWrongOrderUnboltsNothing) {
    Hub().SetEventData(Level7_OpenDevice::kStatusVariable, "3");
    Open();
    ASSERT_NE(OpenPanel(), nullptr);
    Press(*OpenPanel(), "012345678");
    Seconds(1.5f);
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_EQ(OpenPanel()->nowAnswer, "");
    EXPECT_FALSE(Hub().HasItem("Skylight"));
}

}  // namespace
