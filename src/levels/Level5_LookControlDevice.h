// Level5_LookControlDevice: looking at the control device in the secret
// room (level 5 of series 1), a panel with a black, a white and a gray
// switch. The first look finds the switches; every later one reads them:
//
//   "LookSwitch" not "true" -> "LookSwitch" = "true", reply
//                              "I_Complete_ControlDevice" (not in a replay)
//   "LookSwitch" "true"     -> text "1_5_I_Look_ControlDevice_State" with
//                              {0} black, {1} white, {2} gray, each "ON"
//                              when its variable is "ON", else "OFF"
//                              (nothing in a replay)
//
// The event removes its object at once.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class Level5_LookControlDevice : public EventBase {
    TW_COMPONENT(Level5_LookControlDevice)
public:
    static constexpr const char* kLooked = "LookSwitch";

protected:
    void M_Init(bool isLoadGame) override;
};

namespace Level5Switches {

inline constexpr const char* kBlack = "SwitchBlack";
inline constexpr const char* kWhite = "SwitchWhite";
inline constexpr const char* kGray = "SwitchGray";
inline constexpr const char* kOn = "ON";

// The switch's variable is exactly "ON"; anything else is off.
bool IsOn(const GameSystem& hub, const char* switchVariable);

}  // namespace Level5Switches
