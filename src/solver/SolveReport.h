// What the level solver found, written for a level designer: the whole
// report of `triword --solve S-L`, and the problem lines of `triword
// --check` ("<file>: <key>: <what is wrong>").
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "solver/LevelSolver.h"

// The report of one level (docs/solver.md shows one).
void PrintSolveResult(const SolveResult& result, std::ostream& out);

// The result's problems: a level that cannot be played or finished, a
// search that reached its cap, every dead end, every answer row no state
// makes, every replay that does not rebuild the level, and the game's
// error lines while it was played. Empty for a sound level.
std::vector<std::string> SolveProblems(const SolveResult& result);

// Solves the level of the current content folder and returns its problems
// (the content checker's hook).
std::vector<std::string> CheckLevelFinishable(int series, int level);
