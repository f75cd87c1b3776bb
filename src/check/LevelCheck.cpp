/*
 * Checks one level's answer, item and hint tables and collects the problems as lines of text.
 * CheckLevelTables reads and parses the files, then hands CheckLevelContent a pointer for each
 * table it could read and null for the others. CheckLevelContent runs one checker per table it was
 * given, and they all append to the same list through Problems. The item table also serves the
 * other two checkers as the list of known cards, so without it their card lookups are skipped.
 */
#include "check/LevelCheck.h"

#include <map>

#include "engine/Answer.h"
#include "engine/LevelTables.h"
#include "platform/io/files.h"

namespace {

const char* const kAnswerColumns[] = {"Action1", "Action2", "Action3", "Item1", "Item2", "Item3",
                                      "Item4", "DeleteItem1", "DeleteItem2", "TriggerEvent"};
// The cells of an answer row that name cards. Each of these is in kAnswerColumns too, so
// CheckColumns already reports a missing one.
const char* const kCardColumns[] = {"Item1", "Item2", "Item3", "Item4", "DeleteItem1", "DeleteItem2"};
const char* const kItemColumns[] = {"InitialOwnership", "Target"};
const char* const kTipColumns[] = {"Name"};

// Writes into the caller's vector by reference, so that vector must outlive this object.
class Problems {
public:
    explicit Problems(std::vector<std::string>& out) : out_(out) {}
    void Add(const std::string& file, const std::string& key, const std::string& what) {
        out_.push_back(file + ": " + key + ": " + what);
    }

private:
    std::vector<std::string>& out_;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Columns are the same for every row of a table; the first row shows them.
template <size_t N>
void CheckColumns(Problems& problems, const std::string& file, const DataTable& table,
                  const char* const (&columns)[N]) {
    // An empty table has no row to show its columns, so nothing is reported for it.
    if (table.empty()) return;
    const DataRow& row = table.begin()->second;
    for (const char* column : columns)
        if (!row.Contains(column)) problems.Add(file, "header", "no column " + Quoted(column));
}

// Where the two rows of a duplicate answer stand: their lines when known,
// else their row keys.
std::string DuplicateRows(const LevelTables::AnswerTable::Duplicate& duplicate, const DataTable& answers,
                          const std::vector<size_t>& answerLines) {
    std::string rows = "rows " + Quoted(duplicate.firstRow) + " and " + Quoted(duplicate.laterRow);
    // Lines and rows are matched by position alone, so the lines are used only when there is
    // exactly one for each row. The default empty list ends here and gives the row keys.
    if (answerLines.size() != answers.size()) return rows;
    std::map<std::string, size_t> lineOf;
    size_t index = 0;
    for (const auto& [rowKey, row] : answers) lineOf[rowKey] = answerLines[index++];
    return "lines " + std::to_string(lineOf[duplicate.firstRow]) + " and " +
           std::to_string(lineOf[duplicate.laterRow]) + " (" + rows + ")";
}

void CheckAnswers(Problems& problems, int series, int level, const DataTable& answers, const DataTable* items,
                  const std::vector<size_t>& answerLines) {
    const std::string tableName = LevelTables::AnswerTableName(series, level);
    const std::string file = LevelTables::TableFile(tableName);
    const std::string itemTable = LevelTables::ItemTableName(series, level);
    CheckColumns(problems, file, answers, kAnswerColumns);
    // The answers are joined by LevelTables rather than here, so duplicates and outcomes are
    // judged on the table it builds, while the loop over the raw rows further down also covers a
    // later duplicate row.
    LevelTables::AnswerTable built = LevelTables::BuildAnswerTable(answers, tableName);
    for (const auto& duplicate : built.duplicates)
        problems.Add(file, duplicate.key,
                     "the answer appears twice, on " + DuplicateRows(duplicate, answers, answerLines) +
                         "; the later row is ignored");
    std::vector<std::string> fields;
    // The fields vector is reused for each outcome, and its size is read right after a failed
    // split to tell how many fields were found.
    for (const auto& [key, outcome] : built.outcomes)
        if (!LevelTables::SplitOutcome(outcome, fields))
            problems.Add(file, key,
                         "the outcome " + Quoted(outcome) + " has " + std::to_string(fields.size()) +
                             " fields, not 7 (card keys and event names must not hold \"_\")");

    for (const auto& [rowKey, row] : answers) {
        // This goes through the cells the row really has, so a column outside kAnswerColumns must
        // not be left empty either.
        for (const auto& [column, cell] : row)
            if (cell.empty()) problems.Add(file, rowKey, "empty cell in " + column + " (write Null for none)");
        for (const char* column : kCardColumns) {
            const std::string& card = row.Get(column);
            // Without an item table no card can be looked up. Skipping the test then keeps one
            // missing file from being reported again for each card.
            if (!LevelTables::IsNone(card) && items && !items->Contains(card))
                problems.Add(file, rowKey, std::string(column) + " " + Quoted(card) + " is not a card of " + itemTable);
        }
        const std::string& event = row.Get("TriggerEvent");
        // An empty result means that no template was found. The message then lists the places for
        // this series and level.
        if (!LevelTables::IsNone(event) && LevelTables::FindEventTemplate(event, series, level).empty())
            problems.Add(file, rowKey,
                         "TriggerEvent " + Quoted(event) + " has no template at " +
                             LevelTables::EventTemplatePlaces(event, series, level));
    }
}

void CheckItems(Problems& problems, int series, int level, const DataTable& items) {
    const std::string file = LevelTables::TableFile(LevelTables::ItemTableName(series, level));
    CheckColumns(problems, file, items, kItemColumns);
    for (const auto& [key, row] : items) {
        // A bad key does not end the checks of its row, so one card can give several problems.
        if (key.find('_') != std::string::npos)
            problems.Add(file, key, "a card key must not hold \"_\" (answer keys join card keys with it)");
        const std::string& owned = row.Get("InitialOwnership");
        // The comparison is exact: "true", "TRUE" and an empty cell are all reported.
        if (owned != "True" && owned != "False")
            problems.Add(file, key, "InitialOwnership " + Quoted(owned) + " is neither True nor False");
        // Each wrong part gives its own problem, which quotes the whole cell and then the part.
        // Reply_1 joined with Reply_4 gives one problem, naming Reply_4.
        for (const std::string& target : SplitTargets(row.Get("Target")))
            if (target != "Reply_1" && target != "Reply_2" && target != "Reply_3")
                problems.Add(file, key,
                             "Target " + Quoted(row.Get("Target")) + " names " + Quoted(target) +
                                 ", not a reply slot (Reply_1, Reply_2, Reply_3 joined by And)");
    }
}

void CheckTips(Problems& problems, int series, int level, const DataTable& tips, const DataTable* items) {
    const std::string file = LevelTables::TableFile(LevelTables::TipTableName(series, level));
    const std::string itemTable = LevelTables::ItemTableName(series, level);
    CheckColumns(problems, file, tips, kTipColumns);
    // Counts up by one per row whatever the row's key is, so a gap is reported for each row after
    // it. Keys 1, 3, 4 give two problems: 3 where 2 was expected, and 4 where 3 was expected. Keys
    // are compared as text, so "01" is not 1.
    size_t expected = 1;
    for (const auto& [key, row] : tips) {
        if (key != std::to_string(expected))
            problems.Add(file, key,
                         "hint rows must be numbered 1 to " + std::to_string(tips.size()) + " in order; row " +
                             std::to_string(expected) + " was expected here");
        ++expected;
        const std::string& name = row.Get("Name");
        if (items && !items->Contains(name))
            problems.Add(file, key, "Name " + Quoted(name) + " is not a card of " + itemTable);
    }
}

}  // namespace

std::vector<std::string> CheckLevelContent(int series, int level, const DataTable* answers, const DataTable* items,
                                           const DataTable* tips, const std::vector<size_t>& answerLines) {
    std::vector<std::string> out;
    Problems problems(out);
    // The order of these calls is the order of the problems in the result: answers, items, hints.
    if (answers) CheckAnswers(problems, series, level, *answers, items, answerLines);
    if (items) CheckItems(problems, series, level, *items);
    if (tips) CheckTips(problems, series, level, *tips, items);
    return out;
}

std::vector<std::string> CheckLevelTables(int series, int level) {
    std::vector<std::string> problems;
    DataTable tables[3];
    std::vector<size_t> answerLines;
    bool found[3] = {};
    // The position in this list ties names, tables and found together: 0 is the answer table, 1
    // the items, 2 the hints. The loop and the call after it rely on that order.
    const std::string names[3] = {LevelTables::AnswerTableName(series, level),
                                  LevelTables::ItemTableName(series, level), LevelTables::TipTableName(series, level)};
    for (int i = 0; i < 3; ++i) {
        const std::string file = LevelTables::TableFile(names[i]);
        std::string text;
        if (!tw::Files::ContentExists(file) || !tw::Files::ReadContent(file, text)) {
            problems.push_back(file + ": cannot be read");
            // found stays false for this table, so its content checks get null, and the other
            // tables are still checked.
            continue;
        }
        found[i] = true;
        std::vector<std::string> shape = TableText::Check(file, text);
        problems.insert(problems.end(), shape.begin(), shape.end());
        // TableText::Check has just reported on the same text, so what the parser reports is
        // dropped to keep problems from appearing twice.
        std::vector<std::string> reportedAbove;
        // Only the answer table passes on its line numbers, as DuplicateRows is their one user.
        tables[i] = TableText::ParseTable(file, text, reportedAbove, i == 0 ? &answerLines : nullptr);
    }
    std::vector<std::string> content = CheckLevelContent(series, level, found[0] ? &tables[0] : nullptr,
                                                         found[1] ? &tables[1] : nullptr,
                                                         found[2] ? &tables[2] : nullptr, answerLines);
    problems.insert(problems.end(), content.begin(), content.end());
    return problems;
}
