// BoardSearch: the breadth-first search behind the solvability check of
// the board puzzles. It walks a board's states from its start layout with
// the board's own move rule and judges every state a move reaches, as the
// board judges after every move (the start itself is never judged, so a
// board whose start is already accepted needs a move that comes back to
// it). The first accepted state it meets is therefore one of the fewest
// moves, and the moves that lead there are kept. The walk is bounded: past
// `stateCap` distinct states it stops and says so, since such a board can
// be neither proven solvable nor refuted.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

struct SearchOutcome {
    enum class Verdict { Solvable, Unsolvable, CapReached };
    Verdict verdict = Verdict::Unsolvable;
    // Solvable: the moves to the first accepted state, by the numbers the
    // board's move rule gave them.
    std::vector<int> moves;
    size_t states = 0;  // distinct states seen, the start included
};

// Enough for every board that fits a phone screen; the shipped ones need
// a few thousand.
inline constexpr size_t kDefaultStateCap = 200000;

// A board state made of piece positions, hashed by their exact bits: the
// rules place pieces by the same float sums every time, so one place is
// always the same bits (but for the sign of a zero, which + 0 drops).
using Positions = std::vector<tw::Vec2>;
struct PositionsHash {
    size_t operator()(const Positions& positions) const {
        uint64_t h = 1469598103934665603ull;
        for (tw::Vec2 p : positions)
            for (float f : {p.x, p.y}) h = (h ^ std::bit_cast<uint32_t>(f + 0.f)) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// `moves(state, reach)` calls reach(next, move) for the state each move
// leads to, `move` being a number the caller can name; `accepted(state)`
// tells whether the board accepts it.
template <class State, class Hash, class Moves, class Accepted>
SearchOutcome SearchBoard(const State& start, size_t stateCap, Moves&& moves, Accepted&& accepted) {
    struct Step {
        size_t from;  // index of the state before, itself for the start
        int move;
    };
    std::unordered_map<State, size_t, Hash> seen{{start, 0}};
    std::vector<const State*> states{&seen.begin()->first};
    std::vector<Step> steps{{0, -1}};
    auto pathTo = [&](size_t index, int lastMove) {
        std::vector<int> path{lastMove};
        for (; index != 0; index = steps[index].from) path.push_back(steps[index].move);
        return std::vector<int>(path.rbegin(), path.rend());
    };
    std::vector<size_t> frontier{0}, next;
    while (!frontier.empty()) {
        for (size_t from : frontier) {
            bool found = false, capped = false;
            int foundBy = -1;
            moves(*states[from], [&](State&& reached, int move) {
                if (found || capped) return;
                if (accepted(reached)) {
                    found = true;
                    foundBy = move;
                } else if (!seen.contains(reached)) {
                    if (seen.size() >= stateCap) {
                        capped = true;
                        return;
                    }
                    auto placed = seen.emplace(std::move(reached), states.size()).first;
                    states.push_back(&placed->first);
                    steps.push_back({from, move});
                    next.push_back(placed->second);
                }
            });
            if (found) return {SearchOutcome::Verdict::Solvable, pathTo(from, foundBy), seen.size()};
            if (capped) return {SearchOutcome::Verdict::CapReached, {}, seen.size()};
        }
        frontier.swap(next);
        next.clear();
    }
    return {SearchOutcome::Verdict::Unsolvable, {}, seen.size()};
}
