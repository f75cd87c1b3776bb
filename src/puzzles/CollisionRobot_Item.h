// CollisionRobot_Item: one robot of the robot board (CollisionRobot). Sent
// in a direction it slides at movingSpeed until the stop test of
// CollisionRobotRules holds, and then stands exactly where it stops. Its
// position is its anchored position on the board, its width (one cell) the
// width of its rectangle.
//
// The stop test runs at least every kStopDistance units of the slide, so a
// slow frame never carries a robot through a wall.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "puzzles/CollisionRobotRules.h"

class CollisionRobot_Obstacles;

class CollisionRobot_Item : public tw::Component {
    TW_COMPONENT(CollisionRobot_Item)
public:
    enum class Statue : int { Idle, Moving };

    // --- template data ---
    float movingSpeed = 100;  // layout units a second

    // --- the slide ---
    tw::Vec2 targetPosition;  // where it stands once it stops
    tw::Vec2 moveDirection;
    Statue statue = Statue::Idle;
    float tempMovingTime = 0;

    // --- given by the board ---
    std::vector<tw::Ref<CollisionRobot_Obstacles>> obstacles;
    std::vector<tw::Ref<CollisionRobot_Item>> otherPlayers;  // the board's robots, this one included

    void Init(const std::vector<tw::Ref<CollisionRobot_Obstacles>>& p_obstacles,
              const std::vector<tw::Ref<CollisionRobot_Item>>& p_otherPlayers);
    // Starts a slide in p_moveDirection.
    void Moving(tw::Vec2 p_moveDirection);
    bool IsMoving() const { return statue == Statue::Moving; }
    tw::Vec2 GetPosition() const;
    float GetWidth() const;
    // The stop test where the robot is now; on a hit, targetPosition is
    // where it stops.
    bool IsHitTheObstacle();

protected:
    void Update() override;

private:
    std::vector<CollisionRobotRules::Wall> walls_;  // the pieces never move
    std::vector<tw::Vec2> others_;                  // kept to spare a list every test
};
