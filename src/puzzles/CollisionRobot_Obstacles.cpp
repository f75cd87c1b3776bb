/*
 * Turns a wall piece's type into what is seen on the board and what the rules test. Awake draws
 * the stored type, while the wall queries pass it to CollisionRobotRules, so picture and collision
 * follow the same rules.
 */
#include "puzzles/CollisionRobot_Obstacles.h"

#include "platform/core/node.h"
#include "puzzles/BoardDirections.h"

TW_REGISTER(CollisionRobot_Obstacles, tw::Component) {
    type.Enum("obstaclesType", &CollisionRobot_Obstacles::obstaclesType,
              {"Left", "Right", "Top", "Down", "LeftTop", "LeftDown", "RightTop", "RightDown"});
    type.Field("image", &CollisionRobot_Obstacles::image);
    type.Field("sprites", &CollisionRobot_Obstacles::sprites);
    type.Field("leftBar", &CollisionRobot_Obstacles::leftBar);
    type.Field("rightBar", &CollisionRobot_Obstacles::rightBar);
    type.Field("topBar", &CollisionRobot_Obstacles::topBar);
    type.Field("bottomBar", &CollisionRobot_Obstacles::bottomBar);
}

void CollisionRobot_Obstacles::Awake() { SetImage(obstaclesType); }

tw::Vec2 CollisionRobot_Obstacles::GetPosition() const { return GetNode().rect.anchoredPosition; }

bool CollisionRobot_Obstacles::HasOutWall(tw::Vec2 p_moveDirection) const {
    return CollisionRobotRules::HasOutWall(obstaclesType, p_moveDirection);
}

bool CollisionRobot_Obstacles::HasInWall(tw::Vec2 p_moveDirection) const {
    return CollisionRobotRules::HasInWall(obstaclesType, p_moveDirection);
}

// Only the display follows p_type; obstaclesType, which the wall tests use, is left alone.
void CollisionRobot_Obstacles::SetImage(ObstaclesType p_type) {
    const auto index = static_cast<size_t>(p_type);
    // A type without an entry in sprites keeps the current picture: LeftDown has value 5 and needs
    // at least six entries.
    if (image && index < sprites.size()) image->picture = sprites[index];
    // A robot leaving the cell in a direction crosses the edge on that side.
    using namespace BoardDirections;
    // The pairs hold references to the member bars. For LeftDown the left and bottom bars are
    // switched on and the other two off.
    const std::pair<tw::Ref<tw::Node>&, tw::Vec2> bars[] = {
        {leftBar, kLeft}, {rightBar, kRight}, {topBar, kUp}, {bottomBar, kDown}};
    for (const auto& [bar, side] : bars)
        if (bar) bar->SetActive(CollisionRobotRules::HasInWall(p_type, side));
}
