/*
 * Plays the way to each given state on the live level, notes the state and its save, continues
 * from that save and collects what differs. The comparison covers the events left open, the state,
 * the save and the text on the result panel. The differences of one state are joined into a single
 * fault, which carries the way there and the file and key to look in. States behind one that
 * failed are skipped, which relies on a parent coming before its children in the list.
 */
#include "solver/ReplayProof.h"

#include <algorithm>
#include <set>

#include "engine/LevelTables.h"
#include "solver/LivePlay.h"
#include "solver/SolverGraph.h"

namespace {

// Where a designer looks for the fault of the state a way leads to: the
// event its last reply opened (its template), else that reply's row.
void BlameOf(const LevelModel& model, const std::vector<SolverMove>& way, SolveResult::ReplayFault& fault) {
    // The answer file stands unless a template is found below; a way without any reply, such as
    // the empty way to the start, keeps it with no key set here.
    fault.file = model.AnswerFile();
    for (auto move = way.rbegin(); move != way.rend(); ++move) {
        if (move->kind != SolverMove::Kind::Reply) continue;
        const LevelModel::Row& row = model.Rows()[static_cast<size_t>(move->row)];
        fault.key = row.key;
        if (row.event.empty()) return;
        const std::string path = LevelTables::FindEventTemplate(row.event, model.Series(), model.Level());
        if (!path.empty()) fault.file = path + ".json";
        fault.key = row.event;
        return;
    }
}

// The keys a save gained: `after` is `before` followed by ",key,key".
std::string Growth(const std::string& before, const std::string& after) {
    // With ",a,b" before and ",a,b,c" after, the cut at size + 1 also drops the joining comma and
    // gives "c". A save that did not simply grow is returned whole, in quotes.
    if (after.size() > before.size() && after.starts_with(before)) return after.substr(before.size() + 1);
    return "\"" + after + "\"";
}

// What differs between the level left and the level continued.
std::vector<std::string> ContinueDifferences(const LevelModel& model, const LivePlay& live, LevelState left,
                                             const std::string& savedLeft) {
    LevelState continued = live.Read(model);
    std::vector<std::string> lines;
    for (const std::string& event : live.OpenEvents())
        lines.push_back("the event " + event + " is open again after continuing");
    // The events still open are already named above, so the continued state drops its panel before
    // the two states are compared.
    continued.openEvent.clear();
    continued.entries.clear();
    for (std::string& line : DescribeDifferences(model, left, continued)) lines.push_back(std::move(line));
    const std::string savedContinued = live.Save();
    if (savedContinued != savedLeft)
        lines.push_back("the save changes on continuing: " + Growth(savedLeft, savedContinued) +
                        " (an event sends its reply again)");
    const std::string text = live.ResultTextShown();
    if (text != live.ContinuedGameText())
        lines.push_back("continuing shows the text \"" + text + "\" (an event asks for it again)");
    return lines;
}

// Looks at the ancestors only, not at the node itself; the walk ends at the start, whose parent is
// -1.
bool PassesFailed(const SolverGraph& graph, int node, const std::set<int>& failed) {
    for (int n = graph.Nodes()[static_cast<size_t>(node)].parent; n >= 0;
         n = graph.Nodes()[static_cast<size_t>(n)].parent)
        if (failed.contains(n)) return true;
    return false;
}

}  // namespace

void ProveReplays(const LevelModel& model, LivePlay& live, const SolverGraph& graph, const std::vector<int>& nodes,
                  SolveResult& result) {
    std::set<int> failed;
    for (int node : nodes) {
        if (PassesFailed(graph, node, failed)) continue;
        const std::vector<SolverMove> way = graph.WayTo(node);
        SolveResult::ReplayFault fault;
        fault.way = graph.LabelsTo(node);
        BlameOf(model, way, fault);
        std::string why;
        if (!live.Replay(model, way, why)) {
            // The node does not join the failed set, since nothing was learned about its save; the
            // states behind it are still tried.
            result.solverFaults.push_back("the replay proof could not play its way: " + why);
            continue;
        }
        // Both readings must be taken before Continue, which replaces the level they describe.
        const LevelState left = live.Read(model);
        const std::string savedLeft = live.Save();
        ++result.replayProofs;
        std::vector<std::string> lines;
        if (!live.Continue(why))
            lines.push_back("the level does not continue: " + why);
        else
            lines = ContinueDifferences(model, live, left, savedLeft);
        if (lines.empty()) continue;
        // Marked before the check for a known fault, so the states behind a repeated fault are
        // skipped too.
        failed.insert(node);
        for (const std::string& line : lines) fault.what += (fault.what.empty() ? "" : "; ") + line;
        const bool known = std::ranges::any_of(result.replayFaults, [&](const SolveResult::ReplayFault& f) {
            return f.what == fault.what && f.file == fault.file;
        });
        if (!known) result.replayFaults.push_back(std::move(fault));
    }
}
