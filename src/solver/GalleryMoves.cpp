// The gallery's wiring board (level 10 of series 1) offers the solver the
// entries of its template, wired as a player wires them: for each upper
// terminal, left to right, a tap on it and a tap on the lower terminal its
// digit names (digit d is lower terminal 3 + d). The fourth wire judges
// the board. Leaving it is its close button.
#include <string>
#include <vector>

#include "levels/Level10_OpenTwoWire.h"
#include "solver/EventMoves.h"

namespace {

using WiringBoard = Level10_OpenTwoWire;

void WireAsTheEntrySays(WiringBoard& board, const std::string& entry) {
    for (size_t upper = 0; upper < entry.size() && upper < static_cast<size_t>(WiringBoard::kRow); ++upper) {
        board.OnClickWire(static_cast<int>(upper));
        board.OnClickWire(WiringBoard::kRow - 1 + (entry[upper] - '0'));
    }
}

std::vector<PanelEntry> WiringBoardEntries(EventBase& event) {
    std::vector<PanelEntry> entries;
    for (const std::string& entry : static_cast<WiringBoard&>(event).answers)
        entries.push_back({entry, [entry](EventBase& board) { WireAsTheEntrySays(static_cast<WiringBoard&>(board), entry); }});
    return entries;
}

void LeaveWiringBoard(EventBase& event) { static_cast<PasswordJudging&>(event).OnClose(); }

[[maybe_unused]] const bool kWiringBoardMoves =
    RegisterEventMoves("Level10_OpenTwoWire", {.entries = WiringBoardEntries, .leave = LeaveWiringBoard});

}  // namespace
