// The box board's check: its entries, its timing, and a search of every
// push from the start layout.
#include "platform/core/node.h"
#include "puzzles/BoardCheck.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/BoxMove.h"

namespace {

std::string NamePush(int move) { return BoardDirections::Name(BoardDirections::kAll[static_cast<size_t>(move)]); }

BoardVerdict CheckBoxMove(const tw::Component& component) {
    const auto& board = static_cast<const BoxMove&>(component);
    const BoxMoveRules::Layout layout = board.Layout();
    BoardVerdict verdict = BoardChecks::VerdictOfSearch(BoxMoveRules::Solve(layout), layout.answers, &NamePush);
    std::vector<std::string>& problems = verdict.problems;
    BoardChecks::ReportUnset(board.items, "items", problems);
    BoardChecks::ReportUnset(board.obstacles, "obstacles", problems);
    BoardChecks::ReportUnset(board.targetPositions, "targetPositions", problems);
    if (board.targetPositions.size() != board.items.size())
        problems.push_back("targetPositions: " + std::to_string(board.targetPositions.size()) + " targets for " +
                           std::to_string(board.items.size()) + " boxes");
    // The board reads where the boxes stand cdTime after the push: a box
    // still sliding then counts as off its target and is pushed on from
    // between two cells.
    for (size_t i = 0; i < board.items.size(); ++i)
        if (board.items[i] && board.items[i]->movingTime >= board.cdTime)
            problems.push_back("items[" + std::to_string(i) + "]: movingTime " +
                               BoardDirections::ShortNumber(board.items[i]->movingTime) +
                               " s is not shorter than cdTime " + BoardDirections::ShortNumber(board.cdTime) +
                               " s, so the board is judged while the box slides");
    return verdict;
}

[[maybe_unused]] const bool boxMoveCheckRegistered = BoardChecks::Register("BoxMove", &CheckBoxMove);

}  // namespace
