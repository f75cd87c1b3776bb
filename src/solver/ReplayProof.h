// The replay proof of the level solver: a level left at a state and
// continued from its save must be the level that was left. It catches an
// event template whose loadGameExcute is set where it must not be (a text
// or a reply sent again on every continue) and one that lacks it where a
// level variable must be rebuilt.
#pragma once

#include <vector>

#include "solver/LevelSolver.h"

class LevelModel;
class LivePlay;
class SolverGraph;

// Leaves the level at each of `nodes` (in breadth-first order) and
// continues it, adding what differs to `result.replayFaults`. A fault is
// named once: states whose way passes a state that failed are not tried.
void ProveReplays(const LevelModel& model, LivePlay& live, const SolverGraph& graph, const std::vector<int>& nodes,
                  SolveResult& result);
