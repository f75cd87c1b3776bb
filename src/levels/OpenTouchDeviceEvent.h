// OpenTouchDeviceEvent: the darkroom's touch device (level 3 of series 1)
// is a switch for two panels. Until a card has been put into it (the level
// variable "CardPutInTouchDevice" holds "True", with the capital T) it
// opens the template "3OpenTouchDevice_NoCard"; afterwards
// "3OpenTouchDevice_HaveCard". Both are looked up in the current level's
// own folder, Templates/Game/Event/Series_<s>/<l>/, only there, and started
// with the same load flag this event got; then this event removes itself.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class OpenTouchDeviceEvent : public EventBase {
    TW_COMPONENT(OpenTouchDeviceEvent)
public:
    static constexpr const char* kCardVariable = "CardPutInTouchDevice";
    static constexpr const char* kCardIn = "True";
    static constexpr const char* kHaveCard = "3OpenTouchDevice_HaveCard";
    static constexpr const char* kNoCard = "3OpenTouchDevice_NoCard";

    // The path of the panel the device opens under the hub's variables now.
    static std::string PanelPath(const GameSystem& hub);

protected:
    void M_Init(bool isLoadGame) override;
};
