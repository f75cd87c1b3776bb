// BoxMove: the box board, an event over the level in which all boxes move
// together. Each of the four directions pushes every box one step; the
// boxes that are free go (BoxMoveRules: walls and held boxes hold them),
// the others stay and are logged "<name>不能移動". cdTime after the push the
// board is judged: one character per box, "1" for a box on its own target
// (BoxMoveRules::Answer), compared with the answers; a right entry replies
// and closes the board, a wrong one leaves it as it is. A push while the
// board settles is refused ("無效"). The arrow keys push as the buttons do.
//
// The board is laid out in its template: the boxes, walls and targets are
// objects under one board object, placed by their anchored positions.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "puzzles/BoxMoveRules.h"
#include "puzzles/BoxMove_Item.h"
#include "puzzles/BoxMove_Obstacle.h"
#include "puzzles/SlidingBoard.h"

class BoxMove : public SlidingBoard {
    TW_COMPONENT(BoxMove)
public:
    enum class MoveType : int { Idle, Moveing, StopMove };

    // --- template data ---
    std::vector<tw::Ref<BoxMove_Item>> items;  // in entry order
    std::vector<tw::Ref<BoxMove_Obstacle>> obstacles;
    std::vector<tw::Ref<tw::Node>> targetPositions;  // targetPositions[i] is items[i]'s
    float cdTime = 0.6f;                             // seconds from a push to its judging

    // --- state ---
    float tempTime = 0;
    MoveType moveType = MoveType::Idle;

    // One push of the whole board.
    void Rigidbody2DsMove(tw::Vec2 direction) override;

    // The board as its rules see it now: the boxes where they stand, walls,
    // targets and answers (unset entries left out).
    BoxMoveRules::Layout Layout() const;

protected:
    void M_Init() override;
    void Update() override;

private:
    std::vector<BoxMove_Item*> LiveItems() const;
    void JudgeBoard();
};
