/*
 * Searches a level's states breadth first and fills a SolveResult. SolveLevel starts the live
 * level, builds the model from its tables and hands both to LevelSearch, whose Run walks the
 * graph's nodes in index order while Expand appends new ones. Plain replies are computed by the
 * model; the others are played live after replaying the node's way, and that replay also checks
 * the computed state against play. Goals and dead ends are reported once the walk has ended, and
 * the replay proofs come last because they pick their states from the goals found.
 */
#include "solver/LevelSolver.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/LevelTables.h"
#include "platform/core/reflect.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "solver/EventMoves.h"
#include "solver/ReplayProof.h"
#include "solver/SolverGraph.h"

namespace {

// " (then K1, K2)": the replies a move sent beyond the one it names.
std::string SentAlso(const std::vector<std::string>& replies, const std::string& own) {
    // For replies K0, K1, K2 and own K0 the text is " (then K1, K2)". The bracket opens at the
    // first extra reply, so with none the result stays empty and the label is unchanged.
    std::string text;
    for (const std::string& reply : replies)
        if (reply != own) text += (text.empty() ? " (then " : ", ") + reply;
    return text.empty() ? text : text + ")";
}

// Every class named in a template's object tree; `rootOnly` keeps to the
// root object's own components.
void TypesIn(const tw::Json& json, bool rootOnly, std::vector<std::string>& types) {
    if (!json.is_object()) return;
    if (auto components = json.find("components"); components != json.end() && components->is_array())
        for (const tw::Json& component : *components)
            if (component.is_object() && component.contains("type") && component["type"].is_string())
                types.push_back(component["type"].get<std::string>());
    // The root's components are already gathered here, so rootOnly cuts off just the children.
    if (rootOnly) return;
    if (auto children = json.find("children"); children != json.end() && children->is_array())
        for (const tw::Json& child : *children) TypesIn(child, false, types);
}

// The classes of the template of the event a row opens (none when it does not load).
std::vector<std::string> EventTypes(const LevelModel& model, const LevelModel::Row& row, bool rootOnly) {
    const std::string path = LevelTables::FindEventTemplate(row.event, model.Series(), model.Level());
    std::string text, error;
    tw::Json json;
    std::vector<std::string> types;
    // The steps run left to right and stop at the first failure, which leaves the list empty. To
    // the callers such an event neither reads the previous reply nor is a goal.
    if (!path.empty() && tw::Files::ReadContent(path + ".json", text) && tw::ParseJson(text, json, error))
        TypesIn(json, rootOnly, types);
    return types;
}

bool UsesPreviousReply(const LevelModel& model) {
    // One event that reads the previous reply is enough to put it in the key of every state of the
    // level. The whole object tree is searched, not only the root.
    for (const LevelModel::Row& row : model.Rows())
        if (!row.event.empty())
            for (const std::string& type : EventTypes(model, row, false))
                if (ReadsPreviousReply(type)) return true;
    return false;
}

// Whether the event the row opens is itself an end of the level (an end
// screen ends it whatever the level holds, so once played, it need not be
// played again from every state).
bool OpensAGoal(const LevelModel& model, const LevelModel::Row& row) {
    // Only the root's own components count here, and a class name without type information is
    // passed over.
    for (const std::string& type : EventTypes(model, row, true))
        if (const tw::TypeInfo* info = tw::types::Find(type); info && !GoalOf(*info).empty()) return true;
    return false;
}

// One search over one level. It holds references to the model, the live level, the options and the
// result, so they must outlive it, and its graph and marks build up during Run, so each object
// serves a single run.
class LevelSearch {
public:
    LevelSearch(const LevelModel& model, LivePlay& live, const SolveOptions& options, SolveResult& result)
        : model_(model),
          live_(live),
          options_(options),
          result_(result),
          graph_(model),
          madeRows_(model.Rows().size(), false),
          usedCards_(model.Cards().size(), false) {}

    void Run(LevelState start) {
        graph_.Add(std::move(start), -1, {}, "", options_.maxStates);
        // The node list grows while it is walked, so its size is read again on each turn. The walk
        // ends when no unexpanded node is left or the state limit is hit.
        for (size_t node = 0; node < graph_.Nodes().size() && !result_.capped; ++node) Expand(static_cast<int>(node));
        result_.states = graph_.Nodes().size();
        ReportGoals();
        // A capped search leaves nodes unexpanded, and a row or goal not yet met may lie beyond
        // them, so nothing is reported as unreachable.
        if (!result_.capped) ReportWhatNoWayReaches();
        ProveReplays(model_, live_, graph_, ProofNodes(), result_);
    }

private:
    void Expand(int node) {
        // The state is copied because the calls below add nodes to the graph, and a reference into
        // its node list might not outlast that.
        const LevelState state = graph_.Nodes()[static_cast<size_t>(node)].state;
        if (!state.goal.empty()) return;
        // While a panel is open the cards are out of play: the moves are its entries and leaving
        // it, and the function returns before looking at any row.
        if (!state.openEvent.empty()) {
            for (const std::string& entry : state.entries)
                PlayLive(node, {SolverMove::Kind::Entry, -1, entry}, state.openEvent + ": enter " + entry);
            PlayLive(node, {SolverMove::Kind::Leave, -1, ""}, state.openEvent + ": leave it closed");
            return;
        }
        for (int row : model_.FormableRows(state)) {
            const LevelModel::Row& r = model_.Rows()[static_cast<size_t>(row)];
            // The marks are set before the soundness test, so a row the cards can form is not
            // listed as unmade even when its outcome is refused. FormableRows returns no row with
            // a -1 slot, so each card here is a valid index.
            madeRows_[static_cast<size_t>(row)] = true;
            for (int card : r.slot) usedCards_[static_cast<size_t>(card)] = true;
            if (!r.sound) continue;  // the hub refuses it; the content check names it
            const SolverMove move{SolverMove::Kind::Reply, row, ""};
            if (model_.IsPlain(row)) {
                AddNext(node, model_.AfterReply(state, row), move, r.key);
            } else if (auto goal = goalEvents_.find(r.event); goal != goalEvents_.end()) {
                // This event was already played to its end from another state. The card changes
                // are computed and the stored goal is filled in, which saves replaying the whole
                // way for each further state that can open it.
                LevelState next = model_.AfterReply(state, row);
                next.goal = goal->second;
                AddNext(node, std::move(next), move, r.key);
            } else {
                PlayLive(node, move, r.key);
            }
        }
    }

    void AddNext(int node, LevelState next, SolverMove move, std::string label) {
        // A live move can send more replies than the one it names, so rows are also marked from
        // the state reached. This has to happen before next is moved into the graph.
        for (size_t row = 0; row < next.made.size(); ++row)
            if (next.made[row]) madeRows_[row] = true;
        // A negative result is taken as the state limit, and the flag then stops the loop in Run.
        if (graph_.Add(std::move(next), node, std::move(move), std::move(label), options_.maxStates) < 0)
            result_.capped = true;
    }

    // Plays the move on the live level, brought to the node's state first.
    void PlayLive(int node, SolverMove move, std::string label) {
        std::string why;
        // ReachLive must run first, since Play acts on whatever the live level holds at that
        // moment. If either fails, the reason is kept as a solver fault and the search goes on
        // without this branch.
        if (!ReachLive(node, why) || !live_.Play(model_, move, why)) {
            Add(result_.solverFaults, "after " + WayText(node) + ", " + label + " could not be played: " + why);
            return;
        }
        for (const std::string& closed : live_.ClosedUnplayed())
            Add(result_.notes,
                "the event " + closed + " stays open and offers the solver no moves; it was closed unplayed");
        // An entry passes an empty own reply, so SentAlso lists every reply it caused; for a reply
        // move, its own key is left out.
        const std::string own = move.kind == SolverMove::Kind::Reply ? label : "";
        LevelState next = live_.Read(model_);
        if (move.kind == SolverMove::Kind::Reply && !next.goal.empty()) {
            const LevelModel::Row& row = model_.Rows()[static_cast<size_t>(move.row)];
            // The goal is remembered only if the event is an end by its own root. Otherwise the
            // end may depend on what the level held, so the event is played again from each state.
            if (OpensAGoal(model_, row)) goalEvents_.emplace(row.event, next.goal);
        }
        AddNext(node, std::move(next), std::move(move), label + SentAlso(live_.RepliesOfLastMove(), own));
    }

    bool ReachLive(int node, std::string& why) {
        // Each live move starts over from a new game: a move from a state four moves deep replays
        // those four first.
        if (!live_.Replay(model_, graph_.WayTo(node), why)) return false;
        // The model's states must be the ones play reaches.
        const LevelState played = live_.Read(model_);
        for (const std::string& difference :
             DescribeDifferences(model_, graph_.Nodes()[static_cast<size_t>(node)].state, played))
            Add(result_.solverFaults,
                "the solver's fast path disagrees with play after " + WayText(node) + ": " + difference);
        // Differences are recorded without stopping the move, which goes on from what the live
        // level really holds.
        return true;
    }

    std::string WayText(int node) const {
        std::string text;
        for (const std::string& label : graph_.LabelsTo(node)) text += (text.empty() ? "" : ", ") + label;
        return text.empty() ? "the start" : text;
    }

    static void Add(std::vector<std::string>& lines, const std::string& line) {
        // The same fault or note can turn up from many nodes, so each distinct line is kept once,
        // in the order first met.
        if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
    }

    // Nodes are in breadth-first order, so the first of each kind of goal is the nearest.
    void ReportGoals() {
        for (size_t node = 0; node < graph_.Nodes().size(); ++node) {
            const std::string& goal = graph_.Nodes()[node].state.goal;
            if (goal.empty()) continue;
            bool known = false;
            for (const SolveResult::Goal& g : result_.goals) known = known || g.what == goal;
            if (!known) {
                // The goal and its node are added together. ProofNodes climbs from goalNodes_, so
                // this must have run before the proofs are chosen.
                result_.goals.push_back({goal, graph_.LabelsTo(static_cast<int>(node))});
                goalNodes_.push_back(static_cast<int>(node));
            }
        }
    }

    void ReportWhatNoWayReaches() {
        for (size_t row = 0; row < madeRows_.size(); ++row)
            if (!madeRows_[row]) result_.unmadeRows.push_back(model_.Rows()[row].key);
        for (size_t card = 0; card < usedCards_.size(); ++card)
            if (!usedCards_[card]) result_.unusedCards.push_back(model_.Cards()[card]);
        if (result_.goals.empty()) return;  // the whole level is one: reported as unfinishable
        const std::vector<bool> reaches = graph_.CanReachGoal();
        for (size_t node = 0; node < reaches.size(); ++node) {
            if (reaches[node]) continue;
            ++result_.deadEndStates;
            const int parent = graph_.Nodes()[node].parent;
            // Only the step from a state that can still reach a goal into one that cannot is
            // listed. On a way A, B, C where A can and B and C cannot, deadEndStates rises by two
            // but deadEnds gets B alone.
            if (parent < 0 || !reaches[static_cast<size_t>(parent)]) continue;
            const SolverNode& entered = graph_.Nodes()[node];
            // A played reply's label may carry a "(then ...)" tail, so the key is taken from the
            // row. An entry or a leave has no row, and its label stands in.
            const std::string key = entered.move.kind == SolverMove::Kind::Reply
                                        ? model_.Rows()[static_cast<size_t>(entered.move.row)].key
                                        : entered.label;
            result_.deadEnds.push_back(
                {graph_.LabelsTo(static_cast<int>(node)), key, model_.DescribeCards(entered.state)});
        }
    }

    // A state that can be left: not the start (it has no save), no goal,
    // no panel open (a panel is not part of the save).
    bool CanBeLeft(int node) const {
        const LevelState& state = graph_.Nodes()[static_cast<size_t>(node)].state;
        return node > 0 && state.goal.empty() && state.openEvent.empty();
    }

    // Every state on the goals' ways that can be left, then a sample of the
    // others spread over the search, in breadth-first order.
    std::vector<int> ProofNodes() const {
        std::set<int> nodes;
        // The climb starts at the goal's parent, because a goal cannot be left, and stops before
        // node 0, the start. The set merges the parts that several ways share.
        for (int goal : goalNodes_)
            for (int n = graph_.Nodes()[static_cast<size_t>(goal)].parent; n > 0;
                 n = graph_.Nodes()[static_cast<size_t>(n)].parent)
                if (CanBeLeft(n)) nodes.insert(n);
        const size_t count = graph_.Nodes().size();
        // With 1700 nodes and 16 samples the stride is 1700 / 17 = 100, so nodes 100, 200 and on
        // to 1600 are tried. The lower bound of 1 matters for small graphs, where a stride of 0
        // would never move on.
        const size_t stride = std::max<size_t>(1, count / (options_.replaySamples + 1));
        size_t sampled = 0;
        // A node that cannot be left, or is already on a goal's way, does not use up a sample; the
        // loop just tries the next multiple.
        for (size_t n = stride; n < count && sampled < options_.replaySamples; n += stride)
            if (CanBeLeft(static_cast<int>(n)) && nodes.insert(static_cast<int>(n)).second) ++sampled;
        return {nodes.begin(), nodes.end()};
    }

    const LevelModel& model_;
    LivePlay& live_;
    const SolveOptions& options_;
    SolveResult& result_;
    SolverGraph graph_;
    std::vector<bool> madeRows_, usedCards_;
    // The node of each entry in result_.goals, in the same order.
    std::vector<int> goalNodes_;
    std::map<std::string, std::string> goalEvents_;  // event name -> the goal it was played to
};

}  // namespace

SolveResult SolveLevel(int series, int level, const SolveOptions& options) {
    SolveResult result;
    result.series = series;
    result.level = level;
    result.maxStates = options.maxStates;
    result.answerFile = LevelTables::TableFile(LevelTables::AnswerTableName(series, level));
    LivePlay live(series, level);
    std::string why;
    const DataTable* answers = nullptr;
    const DataTable* items = nullptr;
    // The tables are looked up only after the level has started. A failed start leaves both
    // pointers null, so the single check below covers that case and a missing table alike, with
    // the reason in why.
    if (live.StartNew(why)) {
        answers = LevelTables::FindTable(LevelTables::AnswerTableName(series, level));
        items = LevelTables::FindTable(LevelTables::ItemTableName(series, level));
        if (!answers || !items) why = "the level's answer or item table is not loaded";
    }
    if (!answers || !items) {
        result.failure = why;
        result.errors = live.Errors();
        return result;
    }
    LevelModel model(series, level, *answers, *items);
    // The flag is part of the state key, so it is set before Run adds the first state.
    model.SetPreviousReplyMatters(UsesPreviousReply(model));
    // The live level still stands where StartNew left it, so this read gives the start state.
    LevelSearch(model, live, options, result).Run(live.Read(model));
    // The errors are copied after Run, so lines logged during the replay proofs are included.
    result.errors = live.Errors();
    return result;
}
