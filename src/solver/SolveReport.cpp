/*
 * Turns a SolveResult into text in two forms that share the small helpers at the top.
 * PrintSolveResult writes the full report section by section to a stream, while SolveProblems
 * returns one line for each problem, prefixed with a file and a key. Neither changes the result.
 * Notes and unused cards appear in the report only and do not count as problems.
 */
#include "solver/SolveReport.h"

#include <ostream>

namespace {

// Series 3, level 12 gives "3-12", the form used in the report's heading.
std::string LevelName(const SolveResult& result) {
    return std::to_string(result.series) + "-" + std::to_string(result.level);
}

// The same level gives "3_12", the key used in problem lines.
std::string LevelKey(const SolveResult& result) {
    return std::to_string(result.series) + "_" + std::to_string(result.level);
}

// An empty list reads "none", so a way without moves is printed as "after none".
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

// Only a count of exactly 1 takes the singular: 0 gives "0 states".
std::string Plural(size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void PrintWay(const std::vector<std::string>& way, std::ostream& out) {
    for (size_t step = 0; step < way.size(); ++step) out << "  " << step + 1 << ". " << way[step] << "\n";
}

void PrintGoals(const SolveResult& result, std::ostream& out) {
    if (result.goals.empty()) {
        // Without a goal, only a complete search proves that the level has no end; an incomplete
        // one may have stopped short of it, so the wording must differ.
        out << (result.Complete() ? "cannot be finished: no end is reachable from a new game\n"
                                  : "no end found within the states explored (this proves nothing)\n");
        return;
    }
    for (const SolveResult::Goal& goal : result.goals) {
        out << "can be finished: " << goal.what << " after " << Plural(goal.way.size(), "move", "moves")
            << ", the shortest way:\n";
        PrintWay(goal.way, out);
    }
}

void PrintDeadEnds(const SolveResult& result, std::ostream& out) {
    if (result.deadEnds.empty()) {
        out << "dead ends: none\n";
        return;
    }
    // The two numbers count different things: the first is the solver's total of states, the
    // second the length of the list printed below, so they need not agree.
    out << "dead ends: " << Plural(result.deadEndStates, "state", "states")
        << " from which no end can be reached, entered by " << Plural(result.deadEnds.size(), "way", "ways") << ":\n";
    for (const SolveResult::DeadEnd& dead : result.deadEnds)
        out << "  " << Joined(dead.way) << "\n    then holds " << dead.cards << "\n";
}

void PrintReplayProof(const SolveResult& result, std::ostream& out) {
    out << "replay proof: " << Plural(result.replayProofs, "state", "states") << " left and continued, "
        << (result.replayFaults.empty() ? "each rebuilt" : Plural(result.replayFaults.size(), "fault", "faults"))
        << "\n";
    for (const SolveResult::ReplayFault& fault : result.replayFaults)
        out << "  after " << Joined(fault.way) << " (" << fault.file << ": " << fault.key << "):\n    " << fault.what
            << "\n";
}

void PrintLines(const char* title, const std::vector<std::string>& lines, std::ostream& out) {
    // An empty list prints nothing, not even its title, unlike Joined, which prints "none".
    if (lines.empty()) return;
    out << title << ":\n";
    for (const std::string& line : lines) out << "  " << line << "\n";
}

}  // namespace

void PrintSolveResult(const SolveResult& result, std::ostream& out) {
    out << "level " << LevelName(result) << " (" << result.answerFile << ")\n";
    // A level that could not be played has no search to report, so only the logged errors follow
    // the reason.
    if (!result.failure.empty()) {
        out << "cannot be played: " << result.failure << "\n";
        PrintLines("errors the game logged", result.errors, out);
        return;
    }
    PrintGoals(result, out);
    out << "states explored: " << result.states << "\n";
    // An answer row or an end may lie beyond the cap, so "never reached" can be said only when the
    // search was not cut off.
    if (result.capped) {
        out << "the search reached its cap of " << result.maxStates
            << " states: dead ends and unmade answers are not known\n";
    } else {
        out << "answer rows no reachable state makes: " << Joined(result.unmadeRows) << "\n";
        out << "cards never part of a reachable answer: " << Joined(result.unusedCards) << "\n";
        PrintDeadEnds(result, out);
    }
    PrintReplayProof(result, out);
    PrintLines("notes", result.notes, out);
    PrintLines("faults of the solver itself", result.solverFaults, out);
    PrintLines("errors the game logged while it was played", result.errors, out);
}

std::vector<std::string> SolveProblems(const SolveResult& result) {
    // Prefix for problems of the level as a whole; those tied to a row, a dead end or a replay
    // name their own key instead.
    const std::string level = result.answerFile + ": " + LevelKey(result) + ": ";
    std::vector<std::string> problems;
    // At most one of these three is reported, the most basic first: a level that cannot be played
    // has no goals either, and a capped search without goals does not prove that none exists.
    if (!result.failure.empty()) {
        problems.push_back(level + "the solver cannot play the level: " + result.failure);
    } else if (result.capped) {
        problems.push_back(level + "the solver reached its cap of " + std::to_string(result.maxStates) +
                           " states; nothing is proven");
    } else if (result.goals.empty()) {
        problems.push_back(level + "the level cannot be finished: no end is reachable from a new game (" +
                           Plural(result.states, "state", "states") + ")");
    }
    // From here on each list is added whichever branch was taken above, so errors logged before a
    // failure are still reported.
    for (const SolveResult::DeadEnd& dead : result.deadEnds)
        problems.push_back(result.answerFile + ": " + dead.key + ": a dead end: after " + Joined(dead.way) +
                           " no end can be reached (the player holds " + dead.cards + ")");
    for (const std::string& row : result.unmadeRows)
        problems.push_back(result.answerFile + ": " + row + ": no reachable state can make this answer");
    // A replay fault brings its own file, which may be an event template rather than the answer
    // file.
    for (const SolveResult::ReplayFault& fault : result.replayFaults)
        problems.push_back(fault.file + ": " + fault.key + ": continuing after " + Joined(fault.way) +
                           " does not rebuild the level: " + fault.what);
    for (const std::string& fault : result.solverFaults) problems.push_back(level + "solver: " + fault);
    for (const std::string& error : result.errors)
        problems.push_back(level + "while solving, the game logged: " + error);
    return problems;
}

std::vector<std::string> CheckLevelFinishable(int series, int level) {
    return SolveProblems(SolveLevel(series, level));
}
