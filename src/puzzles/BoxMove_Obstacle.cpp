/*
 * Gives a wall's position, read from its node's anchored position.
 */
#include "puzzles/BoxMove_Obstacle.h"

#include "platform/core/node.h"

TW_REGISTER(BoxMove_Obstacle, tw::Component) {}

tw::Vec2 BoxMove_Obstacle::GetPosition() const { return GetNode().rect.anchoredPosition; }
