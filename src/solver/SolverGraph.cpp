/*
 * Stores each distinct state once, found again by the model's key for it, and records the moves
 * between states as indices into one vector. The first parent and move of a node are kept for
 * good, so the ways read back are shortest only if the caller adds states in breadth-first order.
 */
#include "solver/SolverGraph.h"

#include <algorithm>

int SolverGraph::Add(LevelState state, int parent, SolverMove move, std::string label, size_t capacity) {
    std::string key = model_.StateKey(state);
    auto found = byKey_.find(key);
    int node;
    if (found != byKey_.end()) {
        node = found->second;
    } else {
        // Capacity limits new states only: a known state is still found, and its edge recorded,
        // when the graph is full.
        if (nodes_.size() >= capacity) return -1;
        node = static_cast<int>(nodes_.size());
        byKey_.emplace(std::move(key), node);
        nodes_.push_back({std::move(state), parent, std::move(move), std::move(label), {}});
    }
    if (parent >= 0) {
        // Taken only after the push_back above, which may move the nodes and leave an earlier
        // reference dangling.
        std::vector<int>& next = nodes_[static_cast<size_t>(parent)].next;
        if (std::ranges::find(next, node) == next.end()) next.push_back(node);
    }
    return node;
}

std::vector<SolverMove> SolverGraph::WayTo(int node) const {
    std::vector<SolverMove> way;
    // Stops at the start without adding its move, so the way to the start is empty.
    for (int n = node; nodes_[static_cast<size_t>(n)].parent >= 0; n = nodes_[static_cast<size_t>(n)].parent)
        way.push_back(nodes_[static_cast<size_t>(n)].move);
    std::ranges::reverse(way);
    return way;
}

std::vector<std::string> SolverGraph::LabelsTo(int node) const {
    std::vector<std::string> labels;
    for (int n = node; nodes_[static_cast<size_t>(n)].parent >= 0; n = nodes_[static_cast<size_t>(n)].parent)
        labels.push_back(nodes_[static_cast<size_t>(n)].label);
    std::ranges::reverse(labels);
    return labels;
}

std::vector<bool> SolverGraph::CanReachGoal() const {
    // Edges reversed, so the search can run backwards from the goals. With 0 to 1, 1 to 2 and 0 to
    // 3, where 2 is a goal, it marks 2, 1 and 0 but not 3.
    std::vector<std::vector<int>> from(nodes_.size());
    std::vector<int> pending;
    std::vector<bool> reaches(nodes_.size(), false);
    for (size_t n = 0; n < nodes_.size(); ++n) {
        for (int next : nodes_[n].next) from[static_cast<size_t>(next)].push_back(static_cast<int>(n));
        if (!nodes_[n].state.goal.empty()) {
            reaches[n] = true;
            pending.push_back(static_cast<int>(n));
        }
    }
    while (!pending.empty()) {
        const int n = pending.back();
        pending.pop_back();
        for (int before : from[static_cast<size_t>(n)]) {
            if (reaches[static_cast<size_t>(before)]) continue;
            // Marked before it is queued, so a node is queued at most once and cycles end.
            reaches[static_cast<size_t>(before)] = true;
            pending.push_back(before);
        }
    }
    return reaches;
}
