// The chapel's iron box (level 5 of series 1) offers the solver one entry:
// the fewest slides that make its picture whole from the layout the box
// opened with, each a tap on the tile, one frame apart as a player's taps
// are. Leaving it is its close button.
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "puzzles/PuzzleSystem.h"
#include "puzzles/PuzzleSystemRules.h"
#include "solver/EventMoves.h"

namespace {

// The routine is the box's own, so it ends with the box.
tw::Routine TapInTurn(PuzzleSystem& box, std::vector<int> cells) {
    for (int cell : cells) {
        if (Puzzle_Item* tile = box.TileOn(cell)) tile->OnItemClick();
        co_await tw::NextFrame{};
    }
}

std::vector<PanelEntry> PictureEntries(EventBase& event) {
    auto& box = static_cast<PuzzleSystem&>(event);
    const SearchOutcome outcome = PuzzleSystemRules::Search(box.CurrentLayout());
    if (outcome.verdict != SearchOutcome::Verdict::Solvable) return {};
    std::string label;
    for (int cell : outcome.moves) label += (label.empty() ? "tap " : ", tap ") + std::to_string(cell);
    return {{label, [cells = outcome.moves](EventBase& live) {
                 auto& picture = static_cast<PuzzleSystem&>(live);
                 picture.StartRoutine(TapInTurn(picture, cells));
             }}};
}

void LeaveIronBox(EventBase& event) { static_cast<PuzzleSystem&>(event).OnClose(); }

[[maybe_unused]] const bool kPictureMoves =
    RegisterEventMoves("PuzzleSystem", {.entries = PictureEntries, .leave = LeaveIronBox});

}  // namespace
