// Level7_OpenDevice: the attic's device (level 7 of series 1) is a switch
// for four versions of its nine-key panel, one for each state the level
// variable "DeviceStatus" can hold: "0" or unset, "1", "2", "3". Once the
// player holds completeItem (the card the device gives when it is done)
// it only says "Game_IsOpened". Any other status opens nothing.
//
// The panel is always opened as new (it is never part of a replay); the
// device's own object goes once it has chosen, so no idle event stays
// behind on the level after each use.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class Level7_OpenDevice : public EventBase {
    TW_COMPONENT(Level7_OpenDevice)
public:
    static constexpr const char* kStatusVariable = "DeviceStatus";

    // Template data: the card that marks the device as done.
    std::string completeItem;

    // The panel template for a status ("" for a status with no panel).
    static std::string PanelPath(const std::string& status);

protected:
    void M_Init(bool isLoadGame) override;
};
