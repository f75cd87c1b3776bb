// The checks of the two sixteen-tile boards: every accepted entry is one
// the board can show, and the fewest moves to the nearest.
#include "platform/io/templates.h"
#include "puzzles/BoardCheck.h"
#include "puzzles/SixteenSquares.h"
#include "puzzles/SixteenSquaresChange.h"
#include "puzzles/SixteenSquaresRules.h"

namespace {

using SixteenSquaresRules::kTileCount;

std::string NameTap(int move) { return "tap " + std::to_string(move); }
// Undoes first * 16 + second: move 18 reads "swap 1 2".
std::string NameSwap(int move) {
    return "swap " + std::to_string(move / kTileCount) + " " + std::to_string(move % kTileCount);
}

// Shared by both boards, which differ only in the reach function and the way a move is worded. A
// missing tile template is noted but does not stop the answers from being examined.
BoardVerdict CheckSixteen(const std::vector<std::string>& answers, const std::string& tileTemplate,
                          const char* tileField, SixteenSquaresRules::Reach (*reach)(const std::string&),
                          std::string (*nameMove)(int)) {
    BoardVerdict verdict;
    if (!tw::Templates::Exists(tileTemplate))
        verdict.problems.push_back(std::string(tileField) + ": no tile template \"" + tileTemplate + "\"");
    if (answers.empty()) verdict.problems.push_back("answers: none, so the board can never be solved");
    // Stays unset until an answer proves reachable, so the first reachable one is taken without a
    // comparison.
    std::optional<std::vector<int>> fewest;
    std::vector<std::string> whyNot;
    for (const std::string& answer : answers) {
        SixteenSquaresRules::Reach r = reach(answer);
        // The strict comparison keeps the earlier answer when two need equally many moves.
        if (r.moves && (!fewest || r.moves->size() < fewest->size())) fewest = r.moves;
        if (!r.moves) whyNot.push_back("\"" + answer + "\" (" + r.whyNot + ")");
    }
    // One reachable answer is enough: the reasons gathered for the others are reported only when
    // no answer can be reached.
    if (fewest) {
        verdict.solution.emplace();
        for (int move : *fewest) verdict.solution->push_back(nameMove(move));
    } else if (!answers.empty()) {
        std::string list;
        for (const std::string& why : whyNot) list += (list.empty() ? "" : ", ") + why;
        verdict.problems.push_back("answers: the board can never show " + list);
    }
    return verdict;
}

BoardVerdict CheckRotation(const tw::Component& component) {
    // The cast is unchecked and relies on this function being registered under the name of the
    // matching board type.
    const auto& board = static_cast<const SixteenSquares&>(component);
    return CheckSixteen(board.answers, board.itemPrefs, "itemPrefs", &SixteenSquaresRules::ReachRotation, &NameTap);
}

BoardVerdict CheckSwap(const tw::Component& component) {
    const auto& board = static_cast<const SixteenSquaresChange&>(component);
    return CheckSixteen(board.answers, board.itemPref, "itemPref", &SixteenSquaresRules::ReachSwap, &NameSwap);
}

// Initialising this constant is what registers the two checks; its value is not read here.
[[maybe_unused]] const bool sixteenChecksRegistered = BoardChecks::Register("SixteenSquares", &CheckRotation) &&
                                                      BoardChecks::Register("SixteenSquaresChange", &CheckSwap);

}  // namespace
