// SolverGraph: the states of one level the search has found, each with the
// move that first led to it (so following the parents gives its shortest
// way) and the states its moves lead to. Internal to the level solver.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "solver/LevelModel.h"
#include "solver/LivePlay.h"

struct SolverNode {
    LevelState state;
    int parent = -1;        // -1 for the start
    SolverMove move;        // the move from the parent
    std::string label;      // that move as the report prints it
    std::vector<int> next;  // states the moves lead to
};

class SolverGraph {
public:
    explicit SolverGraph(const LevelModel& model) : model_(model) {}

    // The state's node, added when new; -1 when it is new and the graph is full.
    int Add(LevelState state, int parent, SolverMove move, std::string label, size_t capacity);
    std::vector<SolverNode>& Nodes() { return nodes_; }
    const std::vector<SolverNode>& Nodes() const { return nodes_; }

    // The moves from the start to the node, and their labels.
    std::vector<SolverMove> WayTo(int node) const;
    std::vector<std::string> LabelsTo(int node) const;
    // By node: some goal can be reached from it.
    std::vector<bool> CanReachGoal() const;

private:
    const LevelModel& model_;
    std::vector<SolverNode> nodes_;
    std::unordered_map<std::string, int> byKey_;
};
