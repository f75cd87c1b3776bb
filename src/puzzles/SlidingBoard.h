// SlidingBoard: a board played in four directions (the boxes, the robots).
// The direction buttons (OnUp, OnDown, OnLeft, OnRight, which the direction
// pad calls) and, once the board is opened, the arrow keys each make one
// move the board's way.
#pragma once

#include "platform/core/math.h"
#include "puzzles/BoardPuzzle.h"

class SlidingBoard : public BoardPuzzle {
    TW_COMPONENT(SlidingBoard)
public:
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    // One move in `direction`.
    virtual void Rigidbody2DsMove(tw::Vec2 direction) = 0;

protected:
    // The arrow keys; a board that ticks too calls this first.
    void Update() override;
};
