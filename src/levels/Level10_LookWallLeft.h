// Level10_LookWallLeft: looking at the gallery's left wall. While a
// painting is down the text counts those still hanging
// ("1_10_I_Look_WallLeft_Two", {0} the count; an unset painting counts as
// hanging); with all three up it tells the hooks' heights, left to right
// ("1_10_I_Look_WallLeft_First", {0} the three height words run together:
// the terms "System_Up", "System_Middle", "System_Down"). It only shows a
// text, so it does nothing in a replay. It removes its object at once, as
// every look of the levels does: an object left behind would stand on the
// canvas as an event still open.
#pragma once

#include <string>

#include "engine/EventBase.h"

class Level10_LookWallLeft : public EventBase {
    TW_COMPONENT(Level10_LookWallLeft)
public:
    static constexpr const char* kCountTerm = "1_10_I_Look_WallLeft_Two";
    static constexpr const char* kHeightsTerm = "1_10_I_Look_WallLeft_First";

    // The word of a height ("Up", "Middle", "Down"), "" for anything else.
    static std::string GetPosition(const std::string& p_str);
    // The text the look shows now.
    static std::string WallText(const GameSystem& hub);

protected:
    void M_Init(bool isLoadGame) override;
};
