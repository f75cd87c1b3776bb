// The content checker behind `triword --check`: everything a level
// designer can get wrong in content/, found without starting the game.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Every problem of the content folder, one line each ("<file>: <key>: <what
// is wrong>"): the term tables, every level's tables and what they imply
// (terms in all three languages, card keys, hints, trigger events and their
// templates), every scene and every template, and every board puzzle that
// cannot be solved. With `notes`, a line for every board that can, with
// its fewest moves.
std::vector<std::string> FindContentProblems(std::vector<std::string>* notes = nullptr);

// Prints the problems, one a line, and a closing count; true when there
// are none. Verbose, the notes come first.
bool CheckContent(std::ostream& out, bool verbose = false);
