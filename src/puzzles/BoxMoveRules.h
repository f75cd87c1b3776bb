// The rules of the box board, without a scene: which boxes go when every
// box is pushed one step in the same direction, what the board reads as
// its entry, and the search for the fewest moves to an accepted entry.
// The board (BoxMove) and its content check both play by these.
//
// The board is no grid: boxes, walls and targets are free positions in
// layout units, a box's step is its width, and every test is a distance.
// A board laid out on a lattice of box-sized cells behaves as a grid.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "puzzles/BoardSearch.h"

namespace BoxMoveRules {

struct Box {
    tw::Vec2 position;
    float width = 0;  // also the step, for vertical moves too
};

// A box whose next position comes closer than this to a wall or to a box
// that stays is blocked.
inline constexpr float kBlockDistance = 2.0f;
// A box closer than this to its target stands on it.
inline constexpr float kOnTargetDistance = 1.0f;

// Where the box stands after one step in `direction`.
tw::Vec2 NextPosition(const Box& box, tw::Vec2 direction);
// False when the box's next position lies within kBlockDistance of `position`.
bool CanMoveTo(const Box& box, tw::Vec2 direction, tw::Vec2 position);

// Which boxes move, in list order. A box is held by a wall in its way, or
// by a box in its way that is itself held; a box in its way that moves
// does not hold it. The holding passes repeat until nothing changes, so a
// row of boxes against a wall stays whole in whatever order it is listed.
std::vector<bool> FreeBoxes(std::span<const Box> boxes, std::span<const tw::Vec2> walls, tw::Vec2 direction);

// The board's entry: one character per box in list order, "1" when the box
// stands on its own target (the one of the same index), else "0". A box
// without a target counts "0".
std::string Answer(std::span<const tw::Vec2> boxPositions, std::span<const tw::Vec2> targets);

// Everything the search needs of a board.
struct Layout {
    std::vector<Box> boxes;  // at their start positions
    std::vector<tw::Vec2> walls;
    std::vector<tw::Vec2> targets;
    std::vector<std::string> answers;
};

// The fewest moves from the start layout to an accepted entry; a move is
// the index of its direction in BoardDirections::kAll.
SearchOutcome Solve(const Layout& layout, size_t stateCap = kDefaultStateCap);

}  // namespace BoxMoveRules
