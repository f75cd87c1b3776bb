// BoardSearch: the breadth-first search behind the solvability check of
// the board puzzles. It walks a board's states from its start layout with
// the board's own move rule and judges every state a move reaches, as the
// board judges after every move (the start itself is never judged, so a
// board whose start is already accepted needs a move that comes back to
// it). The first accepted state it meets is therefore one of the fewest
// moves. The walk is bounded: past `stateCap` distinct states it stops and
// says so, since such a board can be neither proven solvable nor refuted.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"

struct SearchOutcome {
    enum class Verdict { Solvable, Unsolvable, CapReached };
    Verdict verdict = Verdict::Unsolvable;
    int fewestMoves = 0;  // Solvable: moves to the first accepted state
    size_t states = 0;    // distinct states seen, the start included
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

// `moves(state, reach)` calls reach(next) for the state each move leads
// to; `accepted(state)` tells whether the board accepts it.
template <class State, class Hash, class Moves, class Accepted>
SearchOutcome SearchBoard(const State& start, size_t stateCap, Moves&& moves, Accepted&& accepted) {
    std::unordered_set<State, Hash> seen{start};
    std::vector<State> frontier{start}, next;
    for (int depth = 1; !frontier.empty(); ++depth) {
        bool found = false, capped = false;
        for (const State& state : frontier) {
            moves(state, [&](State&& reached) {
                if (found || capped) return;
                if (accepted(reached)) {
                    found = true;
                } else if (!seen.contains(reached)) {
                    if (seen.size() >= stateCap) capped = true;
                    else next.push_back(*seen.insert(std::move(reached)).first);
                }
            });
            if (found) return {SearchOutcome::Verdict::Solvable, depth, seen.size()};
            if (capped) return {SearchOutcome::Verdict::CapReached, 0, seen.size()};
        }
        frontier.swap(next);
        next.clear();
    }
    return {SearchOutcome::Verdict::Unsolvable, 0, seen.size()};
}
