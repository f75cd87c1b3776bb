// BoxMove_Obstacle: a wall of the box board (BoxMove). Only its position,
// its anchored position on the board, counts: a box whose next step ends
// within 2 units of it stays.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class BoxMove_Obstacle : public tw::Component {
    TW_COMPONENT(BoxMove_Obstacle)
public:
    tw::Vec2 GetPosition() const;
};
