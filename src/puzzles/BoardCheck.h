// BoardCheck: whether a board puzzle laid out in a template can be solved.
// Each board class registers its check under its component type name
// (BoardChecks::Register, from the class's check file), and the content
// checker runs the right one for every board in every template, without
// a scene: the template's tree is built and read, never started.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {
class Component;
}

// What a board's check found.
struct BoardVerdict {
    // What keeps the board from being solved, or from being proven
    // solvable, each naming the field at fault ("answers: ...").
    std::vector<std::string> problems;
    // The fewest moves to an accepted entry, when there is one.
    std::optional<int> fewestMoves;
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
// board adds "<file>: <object path>: <Type>: solvable in N moves ...".
void CheckBoardTemplates(std::vector<std::string>& problems, std::vector<std::string>* notes);

}  // namespace BoardChecks
