// The check of the sliding picture: its nine tiles stand in its grid, and
// the picture can be made whole from the template's layout; the fewest
// slides, each the cell tapped.
#include "platform/core/node.h"
#include "puzzles/BoardCheck.h"
#include "puzzles/PuzzleSystem.h"
#include "puzzles/PuzzleSystemRules.h"

namespace {

namespace Rules = PuzzleSystemRules;

std::string NamePictureSlide(int move) { return "tap " + std::to_string(move); }

// The value on each cell of the template's grid: tile puzzle_Items[i]
// standing as the grid's k-th child puts value i on cell k.
std::optional<Rules::Layout> PictureStartLayout(const PuzzleSystem& board, std::vector<std::string>& problems) {
    if (board.puzzle_Items.size() != Rules::kCellCount) {
        problems.push_back("puzzle_Items: " + std::to_string(board.puzzle_Items.size()) + " tiles; the board needs " +
                           std::to_string(Rules::kCellCount));
        return std::nullopt;
    }
    BoardChecks::ReportUnset(board.puzzle_Items, "puzzle_Items", problems);
    if (board.itemSprites.size() != Rules::kCellCount)
        problems.push_back("itemSprites: " + std::to_string(board.itemSprites.size()) + " pictures; the board needs " +
                           std::to_string(Rules::kCellCount));
    BoardChecks::ReportUnset(board.itemSprites, "itemSprites", problems);
    if (!board.gridLayoutGroup) problems.push_back("gridLayoutGroup: unset");
    if (!problems.empty()) return std::nullopt;
    Rules::Layout layout{};
    layout.fill(-1);
    for (size_t value = 0; value < board.puzzle_Items.size(); ++value) {
        const tw::Node& tile = board.puzzle_Items[value]->GetNode();
        if (tile.Parent() != board.gridLayoutGroup.Get() || tile.SiblingIndex() >= Rules::kCellCount) {
            problems.push_back("puzzle_Items[" + std::to_string(value) + "]: \"" + tile.Name() +
                               "\" is not one of the first nine objects of the grid");
            continue;
        }
        layout[static_cast<size_t>(tile.SiblingIndex())] = static_cast<int>(value);
    }
    if (!problems.empty()) return std::nullopt;
    if (!Rules::IsLayout(layout)) {
        problems.push_back("puzzle_Items: a tile is named twice");
        return std::nullopt;
    }
    return layout;
}

BoardVerdict CheckPicture(const tw::Component& component) {
    const auto& board = static_cast<const PuzzleSystem&>(component);
    BoardVerdict verdict;
    std::optional<Rules::Layout> start = PictureStartLayout(board, verdict.problems);
    if (!start) return verdict;
    Rules::Layout whole{};
    for (int cell = 0; cell < Rules::kCellCount; ++cell) whole[static_cast<size_t>(cell)] = cell;
    return BoardChecks::VerdictOfSearch(Rules::Search(*start), {Rules::Describe(whole)}, &NamePictureSlide);
}

[[maybe_unused]] const bool pictureCheckRegistered = BoardChecks::Register("PuzzleSystem", &CheckPicture);

}  // namespace
