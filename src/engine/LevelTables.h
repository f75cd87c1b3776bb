// LevelTables: the level's three content tables as the level hub reads
// them: their names, the answer table built from its rows, the outcome
// fields of an answer, and where an event's template lies. Nothing here
// needs a running scene, so a content checker can use it too.
//
// Tables of level <l> of series <s>: "Game_<s>_<l>" (answers),
// "Item_<s>_<l>" (cards), "Tip_<s>_<l>" (hints), published in PD::DATA.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/TableText.h"

namespace LevelTables {

// The number of outcome fields of an answer (addressed by
// GameSystem::AnswerType).
constexpr size_t kOutcomeFieldCount = 7;

std::string AnswerTableName(int series, int level);  // "Game_<s>_<l>"
std::string ItemTableName(int series, int level);    // "Item_<s>_<l>"
std::string TipTableName(int series, int level);     // "Tip_<s>_<l>"
// The content file of a level table: "Data/LevelData/<name>.txt".
std::string TableFile(const std::string& tableName);
// The start of the level's own term keys: "<s>_<l>_".
std::string TermPrefix(int series, int level);

// The same for the level being played (GameData.nowSeries/nowLevel).
std::string CurrentAnswerTable();
std::string CurrentItemTable();
std::string CurrentTipTable();
std::string CurrentTermPrefix();
// The term of an answer's result text in the current level: the one read
// the first time the answer runs ("..._ResultText1"), or later ("..._ResultText2").
std::string ResultTextTerm(const std::string& answerKey, bool first);

// A loaded table (PD::DATA), or null when it is not there.
const DataTable* FindTable(const std::string& tableName);

// "Null" or an empty cell: the outcome field names nothing.
bool IsNone(const std::string& field);

// The answer table: answer key (Action1 "_" Action2 "_" Action3) ->
// outcome text (Item1..Item4, DeleteItem1, DeleteItem2, TriggerEvent
// joined by "_"; a column the table lacks is left out, which makes the
// outcome short). Two rows with the same key: the first wins, the later one
// is listed in `duplicates`. A row lacking an Action column cannot form a
// key: it is left out and named in `problems`.
struct AnswerTable {
    struct Duplicate {
        std::string key;
        std::string rejected;  // the later row's outcome text
        std::string firstRow;  // the row keys of the row kept and of the later row
        std::string laterRow;
    };
    std::map<std::string, std::string> outcomes;
    std::vector<Duplicate> duplicates;
    std::vector<std::string> problems;  // "<file>: <row key>: <what>"
};
AnswerTable BuildAnswerTable(const DataTable& table, const std::string& tableName);

// Splits an outcome text at "_" into its fields; true when there are
// exactly seven (a card key or event name with a "_" in it makes more).
bool SplitOutcome(const std::string& outcome, std::vector<std::string>& fields);

// The template of an event: the level's own
// ("Templates/Game/Event/Series_<s>/<l>/<name>") when it exists, else the
// shared one ("Templates/Game/Event/Public/<name>") when it exists, else "".
// A name that is empty or holds "/" or "\" names no template.
std::string FindEventTemplate(const std::string& eventName, int series, int level);
// Both places looked at, for error messages.
std::string EventTemplatePlaces(const std::string& eventName, int series, int level);

}  // namespace LevelTables
