// LevelSolver: plays one level through every distinct state a player can
// reach from a new game, breadth first, and proves what it finds.
//
// A move is a reply the visible cards allow (each card in a slot its
// targets allow) or, while a panel is open, one of its entries or leaving
// it closed (EventMoves.h). A reply that opens no event is worked out from
// the tables (LevelModel); every other move is played on the live level
// (LivePlay), replayed from a new game along the state's shortest way. A
// state that reaches an end screen, a story ending, the rating prompt or a
// character choice is a goal.
//
// The replay proof: for every state on the shortest way to each goal, and a
// sample of the others, the level is left and continued from its save, and
// the continued level must be the one that was left (cards, hidden cards,
// level variables, the save itself not grown, no text or panel shown again).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SolveOptions {
    // The search stops here and proves nothing beyond what it found.
    size_t maxStates = 200000;
    // States off the goals' ways whose replay is proven too.
    size_t replaySamples = 16;
};

struct SolveResult {
    struct Goal {
        std::string what;              // "end screen"
        std::vector<std::string> way;  // the shortest way: replies and panel entries
    };
    struct DeadEnd {
        std::vector<std::string> way;  // the shortest way into it
        std::string key;               // the move that leads into it: a reply's key or a panel entry
        std::string cards;             // what the player holds there
    };
    struct ReplayFault {
        std::vector<std::string> way;  // the way to the state that was left
        std::string file, key;         // where the designer looks
        std::string what;              // how the continued level differs
    };

    int series = 0, level = 0;
    std::string answerFile;  // Data/LevelData/Game_<s>_<l>.txt
    std::string failure;     // why the level could not be played at all; "" when it was
    bool capped = false;     // the search reached SolveOptions::maxStates
    size_t maxStates = 0;
    size_t states = 0;                     // distinct states explored
    std::vector<Goal> goals;               // one per kind of goal reached, the nearest first
    std::vector<std::string> unmadeRows;   // answer rows no reachable state makes (table order)
    std::vector<std::string> unusedCards;  // cards never part of a reachable answer (table order)
    std::vector<DeadEnd> deadEnds;         // the ways into dead ends: each first state with no goal ahead
    size_t deadEndStates = 0;              // every state with no goal ahead
    size_t replayProofs = 0;               // states left and continued
    std::vector<ReplayFault> replayFaults;
    std::vector<std::string> notes;         // panels closed unplayed
    std::vector<std::string> solverFaults;  // the fast path disagreeing with play, a way that could not be played
    std::vector<std::string> errors;        // error lines the game logged while it was played

    bool Finishable() const { return !goals.empty(); }
    // Whether the search covered every reachable state.
    bool Complete() const { return failure.empty() && !capped; }
};

// Solves level `level` of series `series` of the current content folder.
SolveResult SolveLevel(int series, int level, const SolveOptions& options = {});
