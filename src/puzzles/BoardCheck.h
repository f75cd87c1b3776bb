// BoardCheck: whether a board puzzle laid out in a template can be solved.
// Each board class registers its check under its component type name
// (BoardChecks::Register, from the class's check file), and the content
// checker runs the right one for every board in every template, without
// a scene: the template's tree is built and read, never started.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/BoardSearch.h"

namespace tw {
class Component;
}

// What a board's check found.
struct BoardVerdict {
    // What keeps the board from being solved, or from being proven
    // solvable, each naming the field at fault ("answers: ...").
    std::vector<std::string> problems;
    // The fewest moves to an accepted entry, when there is one, each named
    // as a player would make it ("up", "robot 1 left", "swap 3 12").
    std::optional<std::vector<std::string>> solution;
    size_t states = 0;  // board states the search went through (0: none needed)
};

using BoardCheckFunction = BoardVerdict (*)(const tw::Component& board);

namespace BoardChecks {

// Registers the check of the board class named `typeName`; returns true,
// so a check file registers itself with a static constant.
bool Register(const std::string& typeName, BoardCheckFunction check);
// The check of a board class, or null.
BoardCheckFunction Find(const std::string& typeName);

// Checks every board of every template under Templates/. A problem reads
// "<file>: <object path>: <Type>.<problem>"; with `notes`, a solvable
// board adds "<file>: <object path>: <Type>: solvable in N moves (S states
// searched): <the moves>".
void CheckBoardTemplates(std::vector<std::string>& problems, std::vector<std::string>* notes);

// --- for the checks of the board classes ---
// The answers quoted and joined: "111", "110".
std::string QuotedAnswers(const std::vector<std::string>& answers);
// The verdict of a search from the start layout towards `answers`, its
// moves named by `nameMove`.
BoardVerdict VerdictOfSearch(const SearchOutcome& outcome, const std::vector<std::string>& answers,
                             std::string (*nameMove)(int move));
// "<field>[i]: unset" for every unset entry of a list of references.
template <class RefList>
void ReportUnset(const RefList& list, const char* field, std::vector<std::string>& problems) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) problems.push_back(std::string(field) + "[" + std::to_string(i) + "]: unset");
}

}  // namespace BoardChecks
