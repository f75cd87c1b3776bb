// The four turning tiles (GraphicLock2x2) offer the solver each of their
// answers as a player reaches it: the turn buttons pressed from the
// position the panel opened at. Presses add up (every press turns its
// tiles a quarter turn), so only how often each button is pressed counts;
// the fewest presses are taken, so that no press before the last makes the
// answer already (and at least one, as only a press judges). The lock judges only with all three cards in, so the
// same presses leave it open when one is missing. Leaving is the close
// button.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "events/GraphicLock2x2.h"
#include "solver/EventMoves.h"

namespace {

using TurnCounts = std::array<int, GraphicLock2x2::OpenrationStrs.size()>;

// The position after pressing each button `counts[b]` times from `from`.
std::string TurnedBy(const std::string& from, const TurnCounts& counts) {
    std::string turned = from;
    for (size_t tile = 0; tile < turned.size(); ++tile) {
        int quarters = turned[tile] - '0';
        for (size_t button = 0; button < counts.size(); ++button)
            if (tile < GraphicLock2x2::kTiles && GraphicLock2x2::OpenrationStrs[button][tile] == '1') quarters += counts[button];
        turned[tile] = static_cast<char>('0' + quarters % 4);
    }
    return turned;
}

// The fewest presses of each button that turn `from` into `answer`;
// nothing when no presses do (an answer of other than four digits 0-3).
// The lock judges at a press, so the position it opened at takes a whole
// turn of one button's tiles.
std::optional<TurnCounts> PressesFor(const std::string& from, const std::string& answer) {
    if (from == answer) return TurnCounts{4, 0, 0, 0};
    std::optional<TurnCounts> best;
    int bestTotal = 0;
    for (int code = 1; code < 4 * 4 * 4 * 4; ++code) {
        const TurnCounts counts = {code % 4, code / 4 % 4, code / 16 % 4, code / 64};
        const int total = counts[0] + counts[1] + counts[2] + counts[3];
        if (TurnedBy(from, counts) == answer && (!best || total < bestTotal)) {
            best = counts;
            bestTotal = total;
        }
    }
    return best;
}

std::vector<PanelEntry> TileEntries(EventBase& event) {
    auto& lock = static_cast<GraphicLock2x2&>(event);
    std::vector<PanelEntry> entries;
    for (const std::string& answer : lock.answers) {
        const std::optional<TurnCounts> presses = PressesFor(lock.nowAnswer, answer);
        if (!presses) continue;
        entries.push_back({answer, [counts = *presses](EventBase& panel) {
                               auto& tiles = static_cast<GraphicLock2x2&>(panel);
                               for (size_t button = 0; button < counts.size(); ++button)
                                   for (int press = 0; press < counts[button]; ++press)
                                       tiles.OnChangeAnswer(static_cast<int>(button));
                           }});
    }
    return entries;
}

[[maybe_unused]] const bool kTileMoves = RegisterEventMoves(
    "GraphicLock2x2", {.entries = TileEntries, .leave = [](EventBase& event) {
                           static_cast<GraphicLock2x2&>(event).OnClose();
                       }});

}  // namespace
