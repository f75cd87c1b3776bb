// The text form of a content table: define lines, header, rows, cleaning,
// the problems a broken file reports, and the written form.
#include "data/TableText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

// Takes TableText through both directions: ParseTable and ParseDefines turn text into a DataTable,
// Write turns tables back into text, and Check and WriteProblems return messages that are compared
// word for word. The small helpers flatten a result into vectors of keys, column names or cells,
// so its order is compared along with its content. Short literal texts come first, then a list of
// broken ones, then round trips, and last the .txt files under the content's Data folder.
constexpr const char* kFile = "Data/LevelData/Game_1_1.txt";

// Without a problems list the helper itself expects a parse without problems, so a plain
// Parse(text) is a check as well. A test of a broken text has to pass problemsOut, or it fails
// here.
DataTable Parse(std::string_view text, std::vector<std::string>* problemsOut = nullptr) {
    std::vector<std::string> problems;
    DataTable table = TableText::ParseTable(kFile, text, problems);
    if (problemsOut) *problemsOut = problems;
    else EXPECT_EQ(problems, std::vector<std::string>{}) << text;
    return table;
}

// The problems are dropped, so the define rows of a text with faults, such as two columns that
// clean to the same name, can still be used.
DataTable Defines(std::string_view text) {
    std::vector<std::string> problems;
    return TableText::ParseDefines(kFile, text, problems);
}

// Keys come in the table's own iteration order, which is what lets a test tell line order from
// sorted order.
std::vector<std::string> RowKeysOf(const DataTable& table) {
    std::vector<std::string> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys;
}

// The cells of the define rows in order, a "|" before each row.
std::vector<std::string> ValuesOf(const DataTable& defines) {
    std::vector<std::string> values;
    for (const auto& [number, row] : defines) {
        // The mark keeps the row limits visible: one row of a and b gives "|", "a", "b", two rows
        // give "|", "a", "|", "b". Column names are left out, so define rows with the same cells
        // under differently spelled headers compare equal.
        values.push_back("|");
        for (const auto& [name, value] : row) values.push_back(value);
    }
    return values;
}

std::vector<std::string> Columns(const DataRow& row) {
    std::vector<std::string> names;
    for (const auto& [name, value] : row) names.push_back(name);
    return names;
}

TEST(TableTextTest, RowsKeepLineOrderAndColumnsHeaderOrder) {
    // Neither order is alphabetical: "Zed" stands before "Abe" and "Target" before
    // "InitialOwnership", so a table that sorted its rows or columns would fail.
    DataTable table = Parse("Key\tTarget\tInitialOwnership\nZed\tReply_3\tTrue\nAbe\tReply_1\tFalse\n");
    EXPECT_EQ(RowKeysOf(table), (std::vector<std::string>{"Zed", "Abe"}));
    EXPECT_EQ(Columns(table.Get("Zed")), (std::vector<std::string>{"Key", "Target", "InitialOwnership"}));
    EXPECT_EQ(table.Get("Zed").Get("Key"), "Zed");  // the row key is also the first column's cell
    EXPECT_EQ(table.Get("Abe").Get("InitialOwnership"), "False");
}

TEST(TableTextTest, AFileWithoutDefineLinesStartsWithItsHeader) {
    std::string text = "Key\tName\n1\tDoor\n";
    EXPECT_TRUE(Defines(text).empty());
    EXPECT_EQ(Parse(text).Get("1").Get("Name"), "Door");
}

TEST(TableTextTest, TheMarkerInAnyCaseAnywhereMakesADefineLine) {
    std::string text = "x[DEFINE]y\tnote one\n[Define]\t  two \nKey\tName\n1\tDoor\n";
    DataTable defines = Defines(text);
    // Define rows are numbered from 0 in file order; they have no key of their own.
    EXPECT_EQ(RowKeysOf(defines), (std::vector<std::string>{"0", "1"}));
    // The marker may stand inside a longer cell, and the text around it is kept. Define cells are
    // cleaned like data cells: "note one" becomes "noteone" and "  two " becomes "two".
    EXPECT_EQ(defines.Get("0").Get("Key"), "x[DEFINE]y");
    EXPECT_EQ(defines.Get("0").Get("Name"), "noteone");
    EXPECT_EQ(defines.Get("1").Get("Name"), "two");
    DataTable table = Parse(text);
    // The header is the first line without the marker, here the third, so neither define line
    // turns up as a row.
    EXPECT_EQ(RowKeysOf(table), std::vector<std::string>{"1"});
}

TEST(TableTextTest, DefineRowsAreKeyedByTheRawHeaderCells) {
    DataTable defines = Defines("[define]\ta\tb\nKey\tItem 1\tLast\r\n");
    // ParseDefines does not clean the names: "Item 1" keeps its space and the last cell its "\r"
    // from the Windows line end. ParseTable would make "Item1" and "Last" of them.
    EXPECT_EQ(Columns(defines.Get("0")), (std::vector<std::string>{"Key", "Item 1", "Last\r"}));
}

TEST(TableTextTest, HeaderNamesKeepLettersAndDigitsCellsLoseAllWhiteSpace) {
    DataTable table = Parse("Key\tAction 1\r\n1\t I \r\n2\topen door\n");
    // The space and the "\r" both go from "Action 1\r". In a data cell white space goes from the
    // middle too, so "open door" reads "opendoor".
    EXPECT_EQ(Columns(table.Get("1")), (std::vector<std::string>{"Key", "Action1"}));
    EXPECT_EQ(table.Get("1").Get("Action1"), "I");
    EXPECT_EQ(table.Get("2").Get("Action1"), "opendoor");
}

TEST(TableTextTest, UnicodeSpacesGoAndOtherCharactersStay) {
    // no-break space, ideographic space, a Chinese word, a broken byte
    DataTable table = Parse("Key\tName\n1\t\xC2\xA0門\xE3\x80\x80口\xFF\n");
    // Spaces must be matched as whole UTF-8 characters: 門 is E9 96 80 and shares the byte 80 with
    // the ideographic space E3 80 80, so removing single bytes would damage it. FF is not valid in
    // UTF-8 and still comes through unchanged.
    EXPECT_EQ(table.Get("1").Get("Name"), "門口\xFF");
}

TEST(TableTextTest, ExtraCellsAreDroppedAndBlankLinesSkipped) {
    // The text opens with a UTF-8 byte order mark, which must not become part of the name "Key".
    // Row 1 has four cells under two columns; the spare ones go without a problem, since this
    // Parse expects none.
    DataTable table = Parse("\xEF\xBB\xBFKey\tName\n1\tDoor\tspare\textra\n\n   \r\n2\tKey\n");
    EXPECT_EQ(RowKeysOf(table), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Columns(table.Get("1")), (std::vector<std::string>{"Key", "Name"}));
    EXPECT_EQ(table.Get("2").Get("Name"), "Key");
}

// One broken text with its exact messages and the rows that survive it. Both lists are compared
// whole, so an extra message fails as much as a missing one.
struct ProblemCase {
    const char* name;
    const char* text;
    std::vector<std::string> problems;
    std::vector<std::string> rows;  // row keys kept
};

class TableProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(TableProblemTest, IsReportedWithFileLineAndKeyAndTheParseGoesOn) {
    const ProblemCase& c = GetParam();
    // The wording is checked on Check alone. ParseTable is then run on the same text only for the
    // rows it keeps.
    EXPECT_EQ(TableText::Check(kFile, c.text), c.problems);
    // Passed so that Parse does not expect a parse without problems; the content is not compared.
    std::vector<std::string> tableProblems;
    EXPECT_EQ(RowKeysOf(Parse(c.text, &tableProblems)), c.rows);
}

// Start of a message about one line: F + "4: ..." gives "Data/LevelData/Game_1_1.txt:4: ...".
// Messages about the whole file use kFile and ": " without a number.
const std::string F = std::string(kFile) + ":";

INSTANTIATE_TEST_SUITE_P(
    Cases, TableProblemTest,
    testing::Values(
        ProblemCase{"EmptyFile", "", {std::string(kFile) + ": the file is empty; the table has no rows"}, {}},
        ProblemCase{"OnlyDefineLines",
                    "[define]\ta\n",
                    {std::string(kFile) + ": no header line, only define lines; the table has no rows"},
                    {}},
        ProblemCase{"BlankHeader",
                    "\nKey\tName\n1\tDoor\n",
                    {F + "1: the header line is blank; the table has no rows"},
                    {}},
        ProblemCase{"DuplicateColumn",
                    "Key\tItem_1\tItem1\n1\tDoor\tWall\n",
                    {F + "1: column \"Item1\" appears twice (header cells 2 and 3); the first is used"},
                    {"1"}},
        ProblemCase{"DuplicateRow",
                    "Key\tName\n1\tDoor\n2\tBed\n1\tWall\n",
                    {F + "4: row \"1\" appears twice (lines 2 and 4); the first is kept"},
                    {"1", "2"}},
        ProblemCase{"ShortRow",
                    "Key\tName\tTarget\n1\tDoor\n",
                    {F + "2: row \"1\" has 2 cells, the header has 3; the missing cells read \"\""},
                    {"1"}},
        ProblemCase{"RowWithoutKey",
                    "Key\tName\n\tDoor\n2\tBed\n",
                    {F + "2: a data line without a row key (its first cell is empty); it is skipped"},
                    {"2"}},
        ProblemCase{"LongDefineLine",
                    "[define]\ta\tb\nKey\tName\n1\tDoor\n",
                    {F + "1: define line \"0\" has 3 cells, the header has 2; the extra cells are dropped"},
                    {"1"}},
        ProblemCase{"DefineLineAfterTheHeader",
                    "Key\tName\n1\tDoor\n[define]\tlate\n2\tBed\n",
                    {F + "3: define line \"0\" stands after the header (line 1); it is not read as data"},
                    {"1", "2"}}),
    testsupport::CaseName{});

TEST(TableTextTest, TheFirstOfTwoEqualRowsAndColumnsWins) {
    std::vector<std::string> problems;
    DataTable table = Parse("Key\tName\tName\n1\tDoor\tWall\n1\tBed\tBox\n", &problems);
    // One problem for the second "Name" column and one for the second row "1". "Wall" is lost with
    // its column, "Bed" and "Box" with their row.
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(Columns(table.Get("1")), (std::vector<std::string>{"Key", "Name"}));
    EXPECT_EQ(table.Get("1").Get("Name"), "Door");
}

TEST(TableTextTest, AShortRowReadsEmptyCells) {
    std::vector<std::string> problems;
    DataTable table = Parse("Key\tName\tTarget\n1\tDoor\n", &problems);
    // The missing column is really stored in the row, with an empty cell, so a short row has the
    // same columns as a full one.
    EXPECT_EQ(Columns(table.Get("1")), (std::vector<std::string>{"Key", "Name", "Target"}));
    EXPECT_EQ(table.Get("1").Get("Target"), "");
}

TEST(TableTextTest, WritingATableWithoutRowsWritesTheDefineLinesOnly) {
    DataTable defines = Defines("[define]\tnote\nKey\tName\n");
    // The header line is made from the rows' columns, so without rows there is none, although the
    // source text had one. The define line keeps its line break here.
    EXPECT_EQ(TableText::Write(defines, DataTable()), "\xEF\xBB\xBF[define]\tnote\n");
}

TEST(TableTextTest, WritingRowsEndsWithoutALineBreakAndReadsBackTheSame) {
    std::string text = "[define]\tnote\nKey\tName\n1\tDoor\n2\tBed\n";
    DataTable table = Parse(text);
    std::string written = TableText::Write(Defines(text), table);
    // The written form differs from the source: it opens with a byte order mark and has no break
    // after the last row. That is why the next checks compare the tables read back and not the two
    // texts.
    EXPECT_EQ(written, "\xEF\xBB\xBF[define]\tnote\nKey\tName\n1\tDoor\n2\tBed");
    EXPECT_EQ(Parse(written), table);
    EXPECT_EQ(Defines(written), Defines(text));
}

// A white space character made of the broken bytes around a space is
// removed too: a cleaned cell reads the same when it is read again.
TEST(TableTextTest, CleaningLeavesNoWhiteSpaceEvenWhereBrokenBytesJoin) {
    // Once the spaces are gone, C2 and 85 join to U+0085 and E2 80 and A8 to U+2028, both white
    // space. The literal is split before "door" because the d would otherwise be read as a further
    // hex digit of \xA8.
    std::string text = "Key\tName\n1\t\xC2 \x85" "open\xE2\x80 \xA8" "door\n";
    DataTable table = Parse(text);
    EXPECT_EQ(table.Get("1").Get("Name"), "opendoor");
    // Cleaning in a single pass would leave the joined characters in the cell; the second read
    // would remove them and the tables would differ.
    EXPECT_EQ(Parse(TableText::Write(DataTable(), table)), table);
}

// The written text of a table reads back as the same table, or WriteProblems
// says why it would not.
TEST(TableTextTest, WriteProblemsNameWhatWouldNotReadBackTheSame) {
    auto row = [](std::initializer_list<std::pair<const char*, const char*>> cells) {
        DataRow made;
        for (const auto& [name, value] : cells) made[name] = value;
        return made;
    };
    auto table = [](std::initializer_list<std::pair<const char*, DataRow>> rows) {
        DataTable made;
        // The key is given apart from the cells, so a row can be built whose key is not its first
        // cell, which parsing never yields.
        for (const auto& [key, cells] : rows) made[key] = cells;
        return made;
    };
    DataTable marked;
    marked["0"] = row({{"Key", "[define]"}});
    DataTable unmarked;
    unmarked["0"] = row({{"Key", "note"}});
    DataTable twoUnmarked = unmarked;  // without rows, the second would read back as a row
    twoUnmarked["1"] = row({{"Key", "more"}});
    struct Case {
        const char* what;
        DataTable defines, table;
        std::vector<std::string> problems;
    };
    // An empty problems list claims that the round trip works, a filled one that it fails. In the
    // last case "Na me" cleans to "Name" and clashes with the next column, so the define row has
    // four cells while the table has only Key, Name and Target.
    const Case cases[] = {
        {"sound", marked, table({{"1", row({{"Key", "1"}, {"Name", "Door"}})}}), {}},
        {"no rows", marked, DataTable(), {}},
        {"no rows, define rows without their marker", twoUnmarked, DataTable(),
         {"define line \"0\" does not hold \"[define]\"; it would read back as the header or a row",
          "define line \"1\" does not hold \"[define]\"; it would read back as the header or a row"}},
        {"no usable column name", {}, table({{"1", row({{"", "1"}})}}),
         {"no usable column name: the header line would be blank and the table would read back without rows"}},
        {"a column name that reading cleans", {}, table({{"1", row({{"Key", "1"}, {"Item_1", "Box"}})}}),
         {"column \"Item_1\" holds characters other than letters and digits; it would read back as \"Item1\""}},
        {"rows of other columns", {},
         table({{"1", row({{"Key", "1"}, {"Name", "Door"}})}, {"2", row({{"Key", "2"}, {"Target", "Reply_1"}})}}),
         {"row \"2\" has other columns than the first row"}},
        {"a key that is not the first cell", {}, table({{"1", row({{"Key", "One"}})}}),
         {"row \"1\": a row's key must be its first cell, and not empty"}},
        {"white space in a cell", {}, table({{"1", row({{"Key", "1"}, {"Name", "open door"}})}}),
         {"row \"1\", column \"Name\": the cell holds white space, which reading removes"}},
        {"a define marker in a row", {}, table({{"1", row({{"Key", "1"}, {"Name", "[Define]"}})}}),
         {"row \"1\" holds \"[define]\"; its line would read back as a define line"}},
        {"a define row without its marker", unmarked, table({{"1", row({{"Key", "1"}})}}),
         {"define line \"0\" does not hold \"[define]\"; it would read back as the header or a row"}},
        {"a define row under a column that reading dropped", Defines("[define]\tb\tc\td\nKey\tNa me\tName\tTarget\n"),
         table({{"1", row({{"Key", "1"}, {"Name", "Box"}, {"Target", "Reply_3"}})}}),
         {"define line \"0\" does not line up with the header's columns; its cells would read back under others"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TableText::WriteProblems(c.defines, c.table), c.problems);
        const std::string written = TableText::Write(c.defines, c.table);
        // Reading a faulty text back may report problems of its own; only the tables matter here.
        std::vector<std::string> ignored;
        // Without rows there is no header, and define lines read back without cells.
        const bool same = TableText::ParseTable(kFile, written, ignored) == c.table &&
                          (c.table.empty() || ValuesOf(TableText::ParseDefines(kFile, written, ignored)) ==
                                                  ValuesOf(c.defines));
        // Works both ways: a loss that WriteProblems does not name fails, and so does a named
        // problem whose text reads back the same after all.
        EXPECT_EQ(same, c.problems.empty())
            << "the problems are real ones";
    }
}

// Every shipped table, read and written again, reads back the same.
TEST(TableTextTest, ShippedTablesWriteAndReadBackTheSame) {
    namespace fs = std::filesystem;
    int tables = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TRIWORD_CONTENT_DIR) / "Data")) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().string());
        // Binary, so that "\r\n" reaches the parser as it stands in the file on every platform.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as the
        // declaration of a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        DataTable table = Parse(text);
        DataTable defines = Defines(text);
        EXPECT_EQ(TableText::WriteProblems(defines, table), std::vector<std::string>{});
        std::string written = TableText::Write(defines, table);
        EXPECT_EQ(Parse(written), table);
        // Stricter than ValuesOf above: the column names must match too. A file with define lines
        // therefore needs header cells that are already in their cleaned form.
        EXPECT_EQ(Defines(written), defines);
        ++tables;
    }
    // An empty folder would pass the loop without a single check; this floor makes that fail.
    EXPECT_GE(tables, 4);
}

}  // namespace
