/*
 * Slides one robot frame by frame, using the same HitTest as the board's search. Init must supply
 * the walls and robots first; Moving then starts a slide, and Update alternates between the stop
 * test and a short step until a hit returns the robot to Idle.
 */
#include "puzzles/CollisionRobot_Item.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/core/time.h"
#include "puzzles/CollisionRobot_Obstacles.h"

TW_REGISTER(CollisionRobot_Item, tw::Component) {
    type.Field("movingSpeed", &CollisionRobot_Item::movingSpeed);
    type.Field("targetPosition", &CollisionRobot_Item::targetPosition);
    type.Field("moveDirection", &CollisionRobot_Item::moveDirection);
    type.Enum("statue", &CollisionRobot_Item::statue, {"Idle", "Moving"});
    type.Field("tempMovingTime", &CollisionRobot_Item::tempMovingTime);
    // obstacles and otherPlayers are the board's to give (Init), not data;
    // a robot's type cannot name itself while it is being registered.
}

// Walls are copied here once, so a later change to a piece's position or type is not noticed until
// Init runs again.
void CollisionRobot_Item::Init(const std::vector<tw::Ref<CollisionRobot_Obstacles>>& p_obstacles,
                               const std::vector<tw::Ref<CollisionRobot_Item>>& p_otherPlayers) {
    obstacles = p_obstacles;
    otherPlayers = p_otherPlayers;
    walls_.clear();
    for (const auto& piece : obstacles)
        if (piece) walls_.push_back(piece->AsWall());
}

void CollisionRobot_Item::Moving(tw::Vec2 p_moveDirection) {
    moveDirection = p_moveDirection;
    statue = Statue::Moving;
    tempMovingTime = 0;
}

tw::Vec2 CollisionRobot_Item::GetPosition() const { return GetNode().rect.anchoredPosition; }

float CollisionRobot_Item::GetWidth() const { return GetNode().Size().x; }

// The other robots' positions are read afresh for each test because they change between slides. On
// a miss targetPosition keeps its old value.
bool CollisionRobot_Item::IsHitTheObstacle() {
    others_.clear();
    for (const auto& robot : otherPlayers)
        if (robot && robot.Get() != this) others_.push_back(robot->GetPosition());
    std::optional<tw::Vec2> stop =
        CollisionRobotRules::HitTest(GetPosition(), GetWidth(), moveDirection, walls_, others_);
    if (stop) targetPosition = *stop;
    return stop.has_value();
}

void CollisionRobot_Item::Update() {
    if (statue != Statue::Moving) return;
    tempMovingTime += tw::Time::DeltaTime();
    // A reference to the same field GetPosition reads, so every step is visible to the next stop
    // test.
    tw::Vec2& position = GetNode().rect.anchoredPosition;
    float travel = movingSpeed * tw::Time::DeltaTime();
    do {
        // Testing before stepping stops a blocked robot before it moves. With 25 units to travel,
        // the steps are 10, 10 and 5, each preceded by a test; the place reached last is tested in
        // the next frame. After a hit, the remaining travel is dropped.
        if (IsHitTheObstacle()) {
            statue = Statue::Idle;
            position = targetPosition;
            return;
        }
        const float step = std::min(travel, CollisionRobotRules::kStopDistance);
        position += moveDirection * step;
        travel -= step;
    } while (travel > 0);
}
