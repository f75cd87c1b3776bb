// DirectionPad: the four direction buttons of a sliding board, as a part
// of its own (Templates/Game/Event/Public/BoardParts/DirectionPad) that
// any board embeds. Each button calls the same-named method (OnUp, OnDown,
// OnLeft, OnRight) of the nearest component above the pad that has it:
// the board the pad lies on.
#pragma once

#include <string>

#include "platform/core/component.h"

class DirectionPad : public tw::Component {
    TW_COMPONENT(DirectionPad)
public:
    void OnUp() { Press("OnUp"); }
    void OnDown() { Press("OnDown"); }
    void OnLeft() { Press("OnLeft"); }
    void OnRight() { Press("OnRight"); }

private:
    void Press(const std::string& method);
};
