/*
 * Checks that the puzzle boards in the content templates can be solved. Check functions are
 * registered under a component type's name; CheckBoardTemplates builds each template, looks up a
 * check for every component in it and collects the verdicts as lines of text. VerdictOfSearch
 * helps such checks turn a search's outcome into a verdict.
 */
#include "puzzles/BoardCheck.h"

#include <map>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/io/files.h"
#include "platform/io/tree_builder.h"

namespace BoardChecks {

namespace {

// A static inside the function is built on first use, so Register also works while other files'
// static objects are still being initialised.
std::map<std::string, BoardCheckFunction>& Registry() {
    static std::map<std::string, BoardCheckFunction> checks;
    return checks;
}

std::string Counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void CheckBoard(const tw::Component& board, BoardCheckFunction check, const std::string& file,
                std::vector<std::string>& problems, std::vector<std::string>* notes) {
    const std::string where = file + ": " + board.GetNode().Path() + ": " + board.Type().name;
    BoardVerdict verdict = check(board);
    // A problem starts with the field it concerns, so the dot joins it to the type name, as in
    // "Type.answers: none".
    for (const std::string& problem : verdict.problems) problems.push_back(where + "." + problem);
    // A note needs a solution and no problems. Two moves after 14 states read "solvable in 2 moves
    // (14 states searched): a, b"; a state count of 0 leaves the bracket out.
    if (notes && verdict.problems.empty() && verdict.solution) {
        std::string note = where + ": solvable in " + Counted(verdict.solution->size(), "move", "moves");
        if (verdict.states) note += " (" + Counted(verdict.states, "state", "states") + " searched)";
        for (size_t i = 0; i < verdict.solution->size(); ++i) note += (i ? ", " : ": ") + (*verdict.solution)[i];
        notes->push_back(note);
    }
}

}  // namespace

// A second check under the same name replaces the first. The constant result lets a call serve as
// a static variable's initialiser.
bool Register(const std::string& typeName, BoardCheckFunction check) {
    Registry()[typeName] = check;
    return true;
}

BoardCheckFunction Find(const std::string& typeName) {
    auto found = Registry().find(typeName);
    return found == Registry().end() ? nullptr : found->second;
}

std::string QuotedAnswers(const std::vector<std::string>& answers) {
    std::string list;
    for (const std::string& answer : answers) list += (list.empty() ? "\"" : ", \"") + answer + "\"";
    return list;
}

BoardVerdict VerdictOfSearch(const SearchOutcome& outcome, const std::vector<std::string>& answers,
                             std::string (*nameMove)(int move)) {
    BoardVerdict verdict;
    verdict.states = outcome.states;
    // Tested before the outcome, so a board without answers gets this one problem whatever the
    // search reported.
    if (answers.empty()) {
        verdict.problems.push_back("answers: none, so the board can never be solved");
        return verdict;
    }
    const std::string searched = " (" + Counted(outcome.states, "state", "states") + " searched)";
    switch (outcome.verdict) {
        case SearchOutcome::Verdict::Solvable:
            // Creates the list even when there are no moves, so a board solved from the start
            // still counts as solvable, in 0 moves.
            verdict.solution.emplace();
            for (int move : outcome.moves) verdict.solution->push_back(nameMove(move));
            break;
        case SearchOutcome::Verdict::Unsolvable:
            verdict.problems.push_back("answers: no move from the start layout ever reaches " + QuotedAnswers(answers) +
                                       searched);
            break;
        // Running into the cap proves nothing either way, yet it is reported as a problem, so the
        // board does not pass unproven.
        case SearchOutcome::Verdict::CapReached:
            verdict.problems.push_back(
                "answers: " + QuotedAnswers(answers) + " not reached before the search's cap of " +
                Counted(outcome.states, "state", "states") + "; the board cannot be proven solvable");
            break;
    }
    return verdict;
}

void CheckBoardTemplates(std::vector<std::string>& problems, std::vector<std::string>* notes) {
    for (const std::string& file : tw::Files::ListContent("Templates", ".json")) {
        tw::TreeBuilder builder;
        // A template that does not build is the template check's to report.
        std::unique_ptr<tw::Node> root = builder.BuildTemplate(file.substr(0, file.size() - 5));
        // Otherwise the built tree lives for this round of the loop only; the results kept from it
        // are strings.
        if (!root) continue;
        root->VisitSubtree(true, [&](const tw::Node& node) {
            for (const auto& component : node.Components())
                if (BoardCheckFunction check = Find(component->Type().name))
                    CheckBoard(*component, check, file, problems, notes);
        });
    }
}

}  // namespace BoardChecks
