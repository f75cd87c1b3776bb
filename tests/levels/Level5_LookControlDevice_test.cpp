// The secret room's control device (level 1-5) through the template the
// game ships: the first look finds the three switches by its reply, every
// later one reads them ("ON" only for exactly "ON"), and a continued level
// remembers the first look without sending its reply again.
#include <gtest/gtest.h>

#include <string>

#include "levels/Level5_LookControlDevice.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace level5_lookcontroldevice_test {

// These tests open the control device template on a fresh level 1-5 and follow one remembered
// flag, kLooked. While it is unset, a look sets it and sends the reply that brings the switch
// cards; once it is "true", a look only prints the three switch variables. The table tests set the
// flag themselves to go straight to the reading, and the last test goes through real replies and a
// restart.
constexpr const char* kLook = "Templates/Game/Event/Series_1/5/LookControlDevice";

class ControlDeviceTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
    // An ASSERT in this helper ends only the helper, not the test that called it. The template
    // must have removed its own object by the time OpenEventTemplate returns.
    void Look(bool isLoadGame = false) {
        EventBase* look = Hub().OpenEventTemplate(kLook, isLoadGame);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->GetNode().Removed());
        UntilSettled();
    }
};

TEST_F(ControlDeviceTest, TheFirstLookFindsTheSwitchesAndTheNextReadsThemAllOff) {
    Look();
    EXPECT_EQ(Hub().GetEventData(Level5_LookControlDevice::kLooked), "true");
    EXPECT_EQ(SavedReplies(), ",I_Complete_ControlDevice");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_5_I_Complete_ControlDevice_ResultText1"));
    for (const char* key : {"SwitchBlack", "SwitchWhite", "SwitchGray"}) EXPECT_NE(Card(key), nullptr) << key;

    // The same saved replies after a second look show that the completing reply was sent once
    // only.
    Look();
    EXPECT_EQ(SavedReplies(), ",I_Complete_ControlDevice");
    EXPECT_EQ(ResultShown(), "The switches read: black OFF, white OFF, gray OFF.");
}

// With isLoadGame true the flag is still set, but no reply goes out, so the switch cards that
// reply would bring are absent.
TEST_F(ControlDeviceTest, InAReplayTheFirstLookIsRememberedAndNothingIsSaidOrSent) {
    Look(true);
    EXPECT_EQ(Hub().GetEventData(Level5_LookControlDevice::kLooked), "true");
    Look(true);
    EXPECT_EQ(SavedReplies(), "");
    EXPECT_EQ(Card("SwitchBlack"), nullptr);
}

struct SwitchCase {
    const char* name;
    const char* black;  // "" leaves the switch untouched
    const char* white;
    const char* gray;
    const char* shown;
};

const SwitchCase kSwitchCases[] = {
    {"Untouched", "", "", "", "The switches read: black OFF, white OFF, gray OFF."},
    {"BlackOn", "ON", "OFF", "", "The switches read: black ON, white OFF, gray OFF."},
    {"WhiteAndGrayOn", "OFF", "ON", "ON", "The switches read: black OFF, white ON, gray ON."},
    {"AllOn", "ON", "ON", "ON", "The switches read: black ON, white ON, gray ON."},
    {"LowerCaseOnIsOff", "on", "On", "ON", "The switches read: black OFF, white OFF, gray ON."},
};

class ControlDeviceStateTest : public ControlDeviceTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ControlDeviceStateTest, ReadsEachSwitch) {
    const SwitchCase& row = GetParam();
    // Without the flag the look would take the first-look path and send its reply instead of
    // reading the switches.
    Hub().SetEventData(Level5_LookControlDevice::kLooked, "true");
    // An empty string in the row skips the write, so "Untouched" tests variables that were never
    // set, which is a different case from "OFF".
    for (auto [name, value] : {std::pair{Level5Switches::kBlack, row.black}, std::pair{Level5Switches::kWhite, row.white},
                               std::pair{Level5Switches::kGray, row.gray}})
        if (*value) Hub().SetEventData(name, value);
    Look();
    EXPECT_EQ(ResultShown(), row.shown);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(Switches, ControlDeviceStateTest, ::testing::ValuesIn(kSwitchCases),
                         testsupport::CaseName{});

TEST_F(ControlDeviceTest, AContinuedLevelKeepsTheSwitchesAndTheirLamps) {
    Say("I", "Open", "ConfessionRoom");
    Say("I", "Use", "BellToken");
    Say("I", "GoTo", "SecretRoom");
    Say("I", "Look", "ControlDevice");
    Say("I", "TurnOn", "SwitchGray");
    // Taken before the restart, so that the comparison catches a reply that is added, lost or
    // reordered while the level is rebuilt.
    const std::string saved = SavedReplies();

    ASSERT_TRUE(StartGameLevel(1, 5, false));
    EXPECT_EQ(SavedReplies(), saved);  // the first look's reply is not sent again
    Say("I", "Look", "ControlDevice");
    EXPECT_EQ(ResultShown(), "The switches read: black OFF, white OFF, gray ON.");
}

}  // namespace level5_lookcontroldevice_test
