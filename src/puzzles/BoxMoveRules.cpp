/*
 * Works out pushes and entries from plain positions, keeping no state between calls. Solve hands
 * the search FreeBoxes and NextPosition as its move rule and Answer as its acceptance test, the
 * same rules the live board plays by.
 */
#include "puzzles/BoxMoveRules.h"

#include <algorithm>

#include "puzzles/BoardDirections.h"

namespace BoxMoveRules {

tw::Vec2 NextPosition(const Box& box, tw::Vec2 direction) { return box.position + direction * box.width; }

// A box of width 100 at (0, 0) pushed right would stand at (100, 0): a wall there is at distance 0
// and blocks it, a wall at (200, 0) is 100 away and does not.
bool CanMoveTo(const Box& box, tw::Vec2 direction, tw::Vec2 position) {
    return (NextPosition(box, direction) - position).Length() >= kBlockDistance;
}

std::vector<bool> FreeBoxes(std::span<const Box> boxes, std::span<const tw::Vec2> walls, tw::Vec2 direction) {
    std::vector<bool> free(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        free[i] = std::all_of(walls.begin(), walls.end(),
                              [&](tw::Vec2 wall) { return CanMoveTo(boxes[i], direction, wall); });
    // A pass sees the holds made earlier in the same pass; a box held late
    // in a pass can only hold a box listed before it in the next one.
    for (bool changed = true; changed;) {
        // Take boxes of width 100 at x 0, 100 and 200, listed so, pushed right against a wall at
        // 300. The wall holds the third, pass one holds the second, pass two the first, and pass
        // three changes nothing. Entries only go from true to false, so the loop ends.
        changed = false;
        for (size_t c = 0; c < boxes.size(); ++c) {
            if (!free[c]) continue;
            for (size_t e = 0; e < boxes.size(); ++e) {
                if (e == c || free[e] || CanMoveTo(boxes[c], direction, boxes[e].position)) continue;
                free[c] = false;
                changed = true;
                break;
            }
        }
    }
    return free;
}

std::string Answer(std::span<const tw::Vec2> boxPositions, std::span<const tw::Vec2> targets) {
    std::string answer;
    for (size_t i = 0; i < boxPositions.size(); ++i) {
        const bool onTarget = i < targets.size() && (boxPositions[i] - targets[i]).Length() < kOnTargetDistance;
        answer += onTarget ? '1' : '0';
    }
    return answer;
}

SearchOutcome Solve(const Layout& layout, size_t stateCap) {
    Positions start;
    for (const Box& box : layout.boxes) start.push_back(box.position);
    // A searched state holds positions only; the widths come from this working copy, whose
    // positions are overwritten for each state.
    std::vector<Box> boxes = layout.boxes;
    auto moves = [&](const Positions& state, auto&& reach) {
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i].position = state[i];
        for (size_t d = 0; d < BoardDirections::kAll.size(); ++d) {
            const tw::Vec2 direction = BoardDirections::kAll[d];
            const std::vector<bool> free = FreeBoxes(boxes, layout.walls, direction);
            Positions next = state;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (free[i]) next[i] = NextPosition(boxes[i], direction);
            // A push that moves no box is still passed on and judged, as on the board; if not
            // accepted, it adds no new state.
            reach(std::move(next), static_cast<int>(d));
        }
    };
    auto accepted = [&](const Positions& state) {
        const std::string answer = Answer(state, layout.targets);
        return std::find(layout.answers.begin(), layout.answers.end(), answer) != layout.answers.end();
    };
    return SearchBoard<Positions, PositionsHash>(start, stateCap, moves, accepted);
}

}  // namespace BoxMoveRules
