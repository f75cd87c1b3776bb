// CollisionRobot: the robot board, an event over the level. The player
// picks a robot with its selection button and presses a direction; the
// robot slides until a wall or another robot stops it (CollisionRobotRules).
// Every checkTime the board looks at the sliding robot; once it has
// stopped ("結束移動") the board is judged: "1" when robot 0 or robot 1
// stands on the exit, else "0". A direction, or another robot, chosen while
// a robot slides is refused ("無效"): the board only watches the robot that
// was chosen when the slide began. The arrow keys press the directions.
//
// The board is laid out in its template: robots and wall pieces under one
// board object, placed by their anchored positions; endPosition is the exit
// cell's.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "puzzles/CollisionRobotRules.h"
#include "puzzles/CollisionRobot_Item.h"
#include "puzzles/CollisionRobot_Obstacles.h"
#include "puzzles/SlidingBoard.h"

class CollisionRobot : public SlidingBoard {
    TW_COMPONENT(CollisionRobot)
public:
    enum class MoveType : int { Idle, Moveing };

    // --- template data ---
    std::vector<tw::Ref<CollisionRobot_Item>> players;  // robots 0 and 1 can win
    std::vector<tw::Ref<CollisionRobot_Obstacles>> obstacles;
    // One selection picture per robot, in the same order; its first child
    // is the frame that marks the chosen one.
    std::vector<tw::Ref<tw::Image>> playerImages;
    tw::Vec2 endPosition{100, -200};  // the exit cell
    float checkTime = 0.1f;           // seconds between looks at the sliding robot

    // --- state ---
    MoveType moveType = MoveType::Idle;
    float tempcheckTime = 0;
    int selectPlayer = 0;

    // The selection buttons: chooses robot p_selectPlayer.
    void OnChangePlayer(int p_selectPlayer);
    // Starts a slide of the chosen robot.
    void Rigidbody2DsMove(tw::Vec2 direction) override;
    // Fills players and obstacles with every robot and wall piece under the
    // event's object, in tree order; the object must have the groups
    // "PlayerGroup" and "ObstaclesGroup".
    void ResetPlayerAndObs();

    // The board as its rules see it now (unset entries left out).
    CollisionRobotRules::Layout Layout() const;

protected:
    void M_Init() override;
    void Update() override;

private:
    CollisionRobot_Item* SelectedRobot() const;
    void JudgeBoard();
};
