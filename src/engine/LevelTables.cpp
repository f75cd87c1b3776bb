/*
 * Builds the names by which a level's tables, terms and event templates are found, and turns
 * answer rows into a lookup map. Series and level numbers come from the caller or, in the Current
 * functions, from GameData at the time of the call. BuildAnswerTable joins cells with "_" and
 * SplitOutcome takes such a text apart again, so the two must agree on separator and column order.
 * Faulty rows are returned as data for the caller to report.
 */
#include "engine/LevelTables.h"

#include "data/GameData.h"
#include "data/PD.h"
#include "platform/io/templates.h"

namespace LevelTables {

namespace {
const char* const kActionColumns[] = {"Action1", "Action2", "Action3"};
// The order here is the order of the fields after SplitOutcome, which callers address by index, so
// moving a column changes the meaning of every field after it.
const char* const kOutcomeColumns[] = {"Item1", "Item2", "Item3", "Item4", "DeleteItem1", "DeleteItem2",
                                       "TriggerEvent"};

std::string TableName(const char* prefix, int series, int level) {
    return prefix + std::to_string(series) + "_" + std::to_string(level);
}

std::string LevelEventPath(const std::string& name, int series, int level) {
    return "Templates/Game/Event/Series_" + std::to_string(series) + "/" + std::to_string(level) + "/" + name;
}

std::string PublicEventPath(const std::string& name) { return "Templates/Game/Event/Public/" + name; }
}  // namespace

std::string AnswerTableName(int series, int level) { return TableName("Game_", series, level); }
std::string ItemTableName(int series, int level) { return TableName("Item_", series, level); }
std::string TipTableName(int series, int level) { return TableName("Tip_", series, level); }
std::string TableFile(const std::string& tableName) { return "Data/LevelData/" + tableName + ".txt"; }
std::string TermPrefix(int series, int level) { return std::to_string(series) + "_" + std::to_string(level) + "_"; }

std::string CurrentAnswerTable() { return AnswerTableName(GameData::nowSeries, GameData::nowLevel); }
std::string CurrentItemTable() { return ItemTableName(GameData::nowSeries, GameData::nowLevel); }
std::string CurrentTipTable() { return TipTableName(GameData::nowSeries, GameData::nowLevel); }
std::string CurrentTermPrefix() { return TermPrefix(GameData::nowSeries, GameData::nowLevel); }

// In level 2 of series 1, the key "A_B_C" gives "1_2_A_B_C_ResultText1" the first time and
// "1_2_A_B_C_ResultText2" later.
std::string ResultTextTerm(const std::string& answerKey, bool first) {
    return CurrentTermPrefix() + answerKey + (first ? "_ResultText1" : "_ResultText2");
}

const DataTable* FindTable(const std::string& tableName) { return PD::DATA.Find(tableName); }

bool IsNone(const std::string& field) { return field.empty() || field == "Null"; }

AnswerTable BuildAnswerTable(const DataTable& table, const std::string& tableName) {
    AnswerTable built;
    // Remembers which row each kept key came from, so a duplicate can name both rows.
    std::map<std::string, std::string> rowOfKey;
    for (const auto& [rowKey, row] : table) {
        std::string key;
        std::string missing;
        for (const char* column : kActionColumns) {
            const std::string* cell = row.Find(column);
            // Later columns overwrite this, so a row lacking several Action columns is reported
            // with the last of them.
            if (!cell) missing = column;
            else key += (key.empty() ? "" : "_") + *cell;
        }
        if (!missing.empty()) {
            built.problems.push_back(TableFile(tableName) + ": " + rowKey + ": no column \"" + missing +
                                     "\"; the row is left out");
            continue;
        }
        std::string outcome;
        // A flag rather than a test for empty text, because the first cell may itself be empty and
        // still needs a separator after it: "" and "x" give "_x".
        bool firstField = true;
        for (const char* column : kOutcomeColumns) {
            // An empty cell still takes up a field, while a missing column adds nothing; with one
            // column missing the text has six fields and SplitOutcome returns false.
            if (const std::string* cell = row.Find(column)) {
                outcome += (firstField ? "" : "_") + *cell;
                firstField = false;
            }
        }
        // emplace leaves an existing entry alone, so the row met first in the table's order wins;
        // its second value tells whether the key was new.
        if (built.outcomes.emplace(key, outcome).second)
            rowOfKey.emplace(key, rowKey);
        else
            built.duplicates.push_back({key, outcome, rowOfKey[key], rowKey});
    }
    return built;
}

bool SplitOutcome(const std::string& outcome, std::vector<std::string>& fields) {
    fields.clear();
    size_t from = 0;
    // Neighbouring separators give an empty field: "a__b" becomes "a", "" and "b".
    for (size_t at; (at = outcome.find('_', from)) != std::string::npos; from = at + 1)
        fields.push_back(outcome.substr(from, at - from));
    // The rest after the last separator is a field too, so an empty text gives one empty field.
    fields.push_back(outcome.substr(from));
    // The fields are filled in even when the count is wrong, so a false result does not mean an
    // empty list.
    return fields.size() == kOutcomeFieldCount;
}

std::string FindEventTemplate(const std::string& eventName, int series, int level) {
    // The name becomes the last part of a path, so a slash in it would lead into another folder.
    if (eventName.empty() || eventName.find_first_of("/\\") != std::string::npos) return "";
    std::string own = LevelEventPath(eventName, series, level);
    // The level's own template is tried first, so it can replace a shared one of the same name.
    if (tw::Templates::Exists(own)) return own;
    std::string shared = PublicEventPath(eventName);
    return tw::Templates::Exists(shared) ? shared : "";
}

std::string EventTemplatePlaces(const std::string& eventName, int series, int level) {
    return LevelEventPath(eventName, series, level) + " or " + PublicEventPath(eventName);
}

}  // namespace LevelTables
