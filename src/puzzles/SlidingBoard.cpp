/*
 * Turns the four direction buttons and the arrow keys into calls of one virtual move, so a derived
 * board supplies only Rigidbody2DsMove. The keys count only while gameSystem is set; the button
 * methods make no such check here.
 */
#include "puzzles/SlidingBoard.h"

#include "puzzles/BoardDirections.h"

TW_REGISTER(SlidingBoard, BoardPuzzle) {
    type.Method("OnUp", &SlidingBoard::OnUp);
    type.Method("OnDown", &SlidingBoard::OnDown);
    type.Method("OnLeft", &SlidingBoard::OnLeft);
    type.Method("OnRight", &SlidingBoard::OnRight);
}

void SlidingBoard::OnUp() { Rigidbody2DsMove(BoardDirections::kUp); }
void SlidingBoard::OnDown() { Rigidbody2DsMove(BoardDirections::kDown); }
void SlidingBoard::OnLeft() { Rigidbody2DsMove(BoardDirections::kLeft); }
void SlidingBoard::OnRight() { Rigidbody2DsMove(BoardDirections::kRight); }

void SlidingBoard::Update() {
    if (!gameSystem) return;  // not opened by a level
    if (std::optional<tw::Vec2> direction = BoardDirections::PressedArrow()) Rigidbody2DsMove(*direction);
}
