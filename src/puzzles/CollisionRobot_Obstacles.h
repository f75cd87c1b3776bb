// CollisionRobot_Obstacles: a wall piece of the robot board. It sits on a
// cell, its anchored position on the board, and walls one edge of the cell
// or two edges that meet (CollisionRobotRules). It shows its walls: the
// picture of its type when `sprites` has one, and the bars of the edges
// it walls (the others are hidden).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "puzzles/CollisionRobotRules.h"

class CollisionRobot_Obstacles : public tw::Component {
    TW_COMPONENT(CollisionRobot_Obstacles)
public:
    using ObstaclesType = CollisionRobotRules::ObstaclesType;

    // --- template data ---
    ObstaclesType obstaclesType = ObstaclesType::Left;
    tw::Ref<tw::Image> image;          // shows the type's picture (may be unset)
    std::vector<std::string> sprites;  // a picture per type, by the type's value
    // Bars drawn along the edges, shown for the edges the type walls (each may be unset).
    tw::Ref<tw::Node> leftBar, rightBar, topBar, bottomBar;

    tw::Vec2 GetPosition() const;
    CollisionRobotRules::Wall AsWall() const { return {GetPosition(), obstaclesType}; }
    bool HasOutWall(tw::Vec2 p_moveDirection) const;
    bool HasInWall(tw::Vec2 p_moveDirection) const;
    // Shows the walls of a type.
    void SetImage(ObstaclesType p_type);

protected:
    void Awake() override;
};
