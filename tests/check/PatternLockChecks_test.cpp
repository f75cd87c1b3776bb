// The pattern locks' answers can be entered: dot numbers of the plate's
// active dots, none twice; four tile angles of 0 to 3; and the tiles count
// as a reader of "DeviceStatus" as flag bits, so a level that also counts
// with it is named.
#include <gtest/gtest.h>

#include "check/EventCheck.h"
#include "engine/EventBase.h"
#include "support/lock_check_fixture.h"

namespace {

// A device panel that reads "DeviceStatus" as a count.
class EvDeviceCounter : public EventBase {
    TW_COMPONENT(EvDeviceCounter)
};

}  // namespace

TW_REGISTER(EvDeviceCounter, EventBase) {}
TW_EVENT_CHECK(EvDeviceCounter) { check.UsesDeviceStatus(event, "DeviceStatus", DeviceStatusUse::Count); }

namespace {

using PatternLockChecksTest = LockCheckFixture;

TEST_F(PatternLockChecksTest, PatternAnswersNameActiveDotsEachOnce) {
    const std::string at = Where("ThreeDots") + "GraphicLock.";  // dots 0, 1 and 3 active: numbers 0 to 2
    EXPECT_EQ(ProblemsOf({"ThreeDots"}),
              (std::vector<std::string>{
                  at + "answers[1]: \"0110\" cannot be entered: it passes a dot twice, but a dot in the line is not "
                       "added again",
                  at + "answers[2]: \"013\" cannot be entered: the plate's dots are 0 to 2",
              }));
}

TEST_F(PatternLockChecksTest, TileAnswersAreFourQuarterTurns) {
    const std::string at = Where("FourTiles") + "GraphicLock2x2.";
    const std::string why = " cannot be entered: the entry is the 4 tiles' angles, each 0 to 3 quarter turns";
    EXPECT_EQ(ProblemsOf({"FourTiles"}),
              (std::vector<std::string>{at + "answers[1]: \"0400\"" + why, at + "answers[2]: \"000\"" + why}));
}

TEST_F(PatternLockChecksTest, TilesAndACounterInOneLevelMixTheMeaningsOfDeviceStatus) {
    const std::vector<std::string> problems = CheckEvents();
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "Data/LevelData/Game_1_1.txt: level 1-1: \"DeviceStatus\" is used both as flag bits (" +
                            Where("FourTiles") + "GraphicLock2x2.DeviceStatus) and as a count (" +
                            Where("DeviceCounter") + "EvDeviceCounter.DeviceStatus); a level uses one meaning"),
              problems.end());
}

}  // namespace
