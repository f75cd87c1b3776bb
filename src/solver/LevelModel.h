// LevelModel: the rules of one level as its tables give them, for the
// level solver: which replies the cards allow, and the outcome of a reply
// that opens no event (cards taken, cards given the first time, the reply
// marked as made), worked out without playing it. What an event does is
// only known by playing it (LivePlay).
//
// LevelState is what the solver knows of a level at one moment. Two states
// are the same level when their StateKey is: the cards held (and which are
// hidden), the level variables, the replies made once whose repeat would
// give nothing (a reply that gives cards gives them only the first time),
// the panel open over the level, and, in a level with an event that reads
// it, the previous reply.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/TableText.h"

struct LevelState {
    // Card index * 2 + 1 when hidden (in the hide area); sorted, since the
    // order in which cards came does not change what can be done with them.
    std::vector<int> cards;
    // Level variables that hold a value (an unset one reads ""), by name.
    std::vector<std::pair<std::string, std::string>> variables;
    // By answer row: the reply has been made once in this level.
    std::vector<bool> made;
    std::string previous;  // the hub's previous reply
    // The class of the panel open over the level that offers moves, and its
    // entries; "" when the player is at the cards.
    std::string openEvent;
    std::vector<std::string> entries;
    // What this state reached ("end screen"), "" for none: nothing follows it.
    std::string goal;
};

class LevelModel {
public:
    struct Row {
        std::string key;             // Action1_Action2_Action3
        int slot[3] = {-1, -1, -1};  // card index of each action, -1 when no card can go there
        std::vector<int> gains;      // card indices given the first time
        std::vector<int> deletions;  // card indices taken
        std::string event;           // the trigger event's name, "" for none
        bool sound = true;           // the outcome splits into its seven fields
    };

    // The level's rules from its answer and item tables (rows in table
    // order; a later row with the same key is the game's duplicate and is
    // left out, as the hub does).
    LevelModel(int series, int level, const DataTable& answers, const DataTable& items);

    int Series() const { return series_; }
    int Level() const { return level_; }
    const std::vector<Row>& Rows() const { return rows_; }
    const std::vector<std::string>& Cards() const { return cards_; }
    // Index of a card key or a row key; -1 when unknown.
    int CardIndex(const std::string& key) const;
    int RowIndex(const std::string& key) const;
    // "Data/LevelData/Game_<s>_<l>.txt".
    std::string AnswerFile() const;

    // The state of a level with the cards it starts with and nothing done.
    LevelState Start() const;
    // The rows the visible cards can form, each card in a slot its
    // targets allow (two slots need two cards).
    std::vector<int> FormableRows(const LevelState& state) const;
    // Whether the row's outcome can be worked out here: it opens no event.
    bool IsPlain(int row) const;
    // The state after a plain row's reply.
    LevelState AfterReply(const LevelState& state, int row) const;

    // States are the same level when their keys are equal (see above).
    std::string StateKey(const LevelState& state) const;
    void SetPreviousReplyMatters(bool matters) { previousMatters_ = matters; }
    bool PreviousReplyMatters() const { return previousMatters_; }

    // Card keys of a state, hidden ones marked "(hidden)", for reports.
    std::string DescribeCards(const LevelState& state) const;

private:
    int series_, level_;
    std::vector<std::string> cards_;
    std::vector<std::vector<std::string>> targets_;  // by card
    std::vector<bool> startsHeld_;                   // by card
    std::vector<Row> rows_;
    bool previousMatters_ = false;
};

// How state `after` differs from `before`, one line each: the cards, each
// level variable, the replies made once, the open panel and the goal.
std::vector<std::string> DescribeDifferences(const LevelModel& model, const LevelState& before,
                                             const LevelState& after);
