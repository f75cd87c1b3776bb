#include "data/TableText.h"

#include <algorithm>

#include "platform/core/quoted.h"
#include "platform/text/unicode.h"

namespace {

using tw::Quoted;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kNone = std::string_view::npos;

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool IsAsciiWhiteSpace(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// The white space a cell loses: ASCII's, NEL and the Unicode space and line
// separators (no-break and ideographic spaces included), which the content
// team's table editors put in now and then.
bool IsWhiteSpace(char32_t cp) {
    if (cp < 0x80) return IsAsciiWhiteSpace(static_cast<unsigned char>(cp));
    return cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
           cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// `text` without the white space it holds, in one pass; every other byte
// is kept as it was, invalid UTF-8 included. Copies the runs between white
// space whole.
std::string RemoveWhiteSpaceOnce(std::string_view text) {
    std::string out;
    size_t run = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        auto byte = static_cast<unsigned char>(text[pos]);
        bool space = byte < 0x80 ? IsAsciiWhiteSpace(byte) : IsWhiteSpace(tw::DecodeUtf8(text, pos));
        if (byte < 0x80) ++pos;
        if (!space) continue;
        out.append(text.substr(run, start - run));
        run = pos;
    }
    out.append(text.substr(run));
    return out;
}

// `text` without white space. Bytes of broken UTF-8 on both sides of a
// space can join into a white-space character once it is gone ("\xC2 \x85"
// becomes NEL), so passes go on until none is left: a cleaned cell stays the
// same when read again.
std::string RemoveWhiteSpace(std::string_view text) {
    std::string out = RemoveWhiteSpaceOnce(text);
    for (std::string again; (again = RemoveWhiteSpaceOnce(out)).size() != out.size();) out = std::move(again);
    return out;
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string CleanColumnName(std::string_view cell) {
    std::string name;
    for (char c : cell)
        if (IsNameCharacter(c)) name += c;
    return name;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the lower-cased line contains "[define]".
bool IsDefineLine(std::string_view line) {
    constexpr std::string_view marker = "[define]";
    for (size_t start = line.find('['); start != kNone && start + marker.size() <= line.size();
         start = line.find('[', start + 1)) {
        size_t i = 1;
        while (i < marker.size() && AsciiLower(line[start + i]) == marker[i]) ++i;
        if (i == marker.size()) return true;
    }
    return false;
}

// Splits into `parts`, whose storage is reused from line to line.
void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == kNone ? kNone : end - start));
        if (end == kNone) return;
        start = end + 1;
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    SplitInto(text, separator, parts);
    return parts;
}

// The lines of a file; the "\n" of the last line ends it and starts none.
std::vector<std::string_view> Lines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// The index of the header line, or kNone when every line is a define line.
size_t HeaderIndex(const std::vector<std::string_view>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (!IsDefineLine(lines[i])) return i;
    return kNone;
}

bool IsBlank(std::string_view line) {
    size_t pos = 0;
    while (pos < line.size())
        if (!IsWhiteSpace(tw::DecodeUtf8(line, pos))) return false;
    return true;
}

class ProblemList {
public:
    ProblemList(std::string_view file, std::vector<std::string>& problems) : file_(file), problems_(problems) {}
    void Add(size_t lineIndex, const std::string& what) {
        problems_.push_back(std::string(file_) + ":" + std::to_string(lineIndex + 1) + ": " + what);
    }
    void AddForFile(const std::string& what) { problems_.push_back(std::string(file_) + ": " + what); }

private:
    std::string_view file_;
    std::vector<std::string>& problems_;
};

// Reports a table without a usable header line; true when it has one.
bool CheckHeader(const std::vector<std::string_view>& lines, size_t header, ProblemList& problems) {
    if (header == kNone) {
        problems.AddForFile("no header line, only define lines; the table has no rows");
        return false;
    }
    if (!IsBlank(lines[header])) return true;
    bool emptyFile = true;
    for (std::string_view line : lines) emptyFile = emptyFile && IsBlank(line);
    if (emptyFile)
        problems.AddForFile("the file is empty; the table has no rows");
    else
        problems.Add(header, "the header line is blank; the table has no rows");
    return false;
}

// A column used by the rows: its cleaned name and its place in the header.
struct Column {
    std::string name;
    size_t cell;
};

std::vector<Column> Columns(std::string_view headerLine, size_t lineIndex, ProblemList& problems) {
    std::vector<Column> columns;
    std::vector<std::string_view> cells = Split(headerLine, '\t');
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string name = CleanColumnName(cells[i]);
        size_t first = 0;
        while (first < columns.size() && columns[first].name != name) ++first;
        if (first == columns.size()) {
            columns.push_back({std::move(name), i});
            continue;
        }
        problems.Add(lineIndex, "column " + Quoted(name) + " appears twice (header cells " +
                                    std::to_string(columns[first].cell + 1) + " and " + std::to_string(i + 1) +
                                    "); the first is used");
    }
    return columns;
}

std::vector<std::string> CleanCells(std::string_view line) {
    std::vector<std::string> cells;
    for (std::string_view cell : Split(line, '\t')) cells.push_back(RemoveWhiteSpace(cell));
    return cells;
}

// The line of the row that holds `key`: rows and their lines share an order.
size_t LineOfRow(const DataTable& table, const std::vector<size_t>& rowLines, std::string_view key) {
    size_t index = 0;
    for (const auto& [rowKey, row] : table) {
        if (rowKey == key) return rowLines[index];
        ++index;
    }
    return kNone;
}

// A row with every column and empty cells, which each data line fills in.
DataRow EmptyRow(const std::vector<Column>& columns) {
    DataRow row;
    row.Reserve(columns.size());
    for (const Column& column : columns) row.Add(column.name, std::string());
    return row;
}

DataRow MakeRow(const DataRow& emptyRow, const std::vector<Column>& columns,
                const std::vector<std::string_view>& cells) {
    DataRow row = emptyRow;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].cell < cells.size()) row.ValueAt(i) = RemoveWhiteSpace(cells[columns[i].cell]);
    return row;
}

// One line of a table file: the row's values (or its column names, for
// the header) joined by tabs.
std::string JoinedTableLine(const DataRow& row, bool names = false) {
    std::string line;
    bool first = true;
    for (const auto& [name, value] : row) {
        if (!first) line += '\t';
        line += names ? name : value;
        first = false;
    }
    return line;
}

// Column names that read back as written: letters and digits only, each
// once, not all empty (the header line would be blank).
void CheckColumnNamesWritable(const DataRow& header, std::vector<std::string>& problems) {
    bool usable = false;
    std::vector<std::string_view> seen;
    for (const auto& [name, value] : header) {
        usable = usable || !name.empty();
        if (CleanColumnName(name) != name)
            problems.push_back("column " + Quoted(name) +
                               " holds characters other than letters and digits; it would read back as " +
                               Quoted(CleanColumnName(name)));
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            problems.push_back("column " + Quoted(name) + " appears twice");
        seen.push_back(name);
    }
    if (!usable)
        problems.push_back(
            "no usable column name: the header line would be blank and the table would read back without rows");
}

bool SameColumnsAs(const DataRow& row, const DataRow& header) {
    return std::equal(row.begin(), row.end(), header.begin(), header.end(),
                      [](const auto& a, const auto& b) { return a.first == b.first; });
}

// A define row is named by the raw header cells it was read under: each
// must clean to the column at its place, or its cells would move to other
// columns when read under the written header.
bool LinesUpWithHeader(const DataRow& defineRow, const DataRow& header) {
    return defineRow.size() <= header.size() &&
           std::equal(defineRow.begin(), defineRow.end(), header.begin(),
                      [](const auto& a, const auto& b) { return CleanColumnName(a.first) == b.first; });
}

// A row reads back as written: the first row's columns, its key as its
// first cell, no white space (reading removes it) and no define marker
// (its line would read as a define line).
void CheckRowWritable(const std::string& key, const DataRow& row, const DataRow& header,
                      std::vector<std::string>& problems) {
    const std::string where = "row " + Quoted(key);
    if (!SameColumnsAs(row, header)) {
        problems.push_back(where + " has other columns than the first row");
        return;
    }
    if (key.empty() || row.ValueAt(0) != key)
        problems.push_back(where + ": a row's key must be its first cell, and not empty");
    for (const auto& [name, value] : row)
        if (RemoveWhiteSpace(value) != value)
            problems.push_back(where + ", column " + Quoted(name) +
                               ": the cell holds white space, which reading removes");
    if (IsDefineLine(JoinedTableLine(row)))
        problems.push_back(where + " holds \"[define]\"; its line would read back as a define line");
}

}  // namespace

namespace TableText {

DataTable ParseDefines(std::string_view file, std::string_view text, std::vector<std::string>& problems) {
    ProblemList report(file, problems);
    std::vector<std::string_view> lines = Lines(text);
    size_t header = HeaderIndex(lines);
    bool hasHeader = header != kNone && !IsBlank(lines[header]);
    std::vector<std::string_view> keys;
    if (hasHeader) keys = Split(lines[header], '\t');

    DataTable defines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsDefineLine(lines[i])) continue;
        std::string number = std::to_string(defines.size());
        std::vector<std::string> cells = CleanCells(lines[i]);
        if (hasHeader && i > header)
            report.Add(i, "define line " + Quoted(number) + " stands after the header (line " +
                              std::to_string(header + 1) + "); it is not read as data");
        if (hasHeader && cells.size() > keys.size())
            report.Add(i, "define line " + Quoted(number) + " has " + std::to_string(cells.size()) +
                              " cells, the header has " + std::to_string(keys.size()) +
                              "; the extra cells are dropped");
        DataRow row;
        for (size_t k = 0; k < cells.size() && k < keys.size(); ++k) row.Add(std::string(keys[k]), cells[k]);
        defines.Add(std::move(number), std::move(row));
    }
    return defines;
}

DataTable ParseTable(std::string_view file, std::string_view text, std::vector<std::string>& problems,
                     std::vector<size_t>* rowLinesOut) {
    ProblemList report(file, problems);
    std::vector<std::string_view> lines = Lines(text);
    size_t header = HeaderIndex(lines);
    DataTable table;
    if (!CheckHeader(lines, header, report)) return table;
    size_t headerCells = Split(lines[header], '\t').size();
    std::vector<Column> columns = Columns(lines[header], header, report);
    DataRow emptyRow = EmptyRow(columns);

    std::vector<size_t> rowLines;
    std::vector<std::string_view> cells;
    for (size_t i = header + 1; i < lines.size(); ++i) {
        if (IsDefineLine(lines[i]) || IsBlank(lines[i])) continue;  // define lines: reported by ParseDefines
        SplitInto(lines[i], '\t', cells);
        std::string key = RemoveWhiteSpace(cells[0]);
        if (key.empty()) {
            report.Add(i, "a data line without a row key (its first cell is empty); it is skipped");
            continue;
        }
        if (cells.size() < headerCells)
            report.Add(i, "row " + Quoted(key) + " has " + std::to_string(cells.size()) + " cells, the header has " +
                              std::to_string(headerCells) + "; the missing cells read \"\"");
        if (table.Contains(key)) {
            report.Add(i, "row " + Quoted(key) + " appears twice (lines " +
                              std::to_string(LineOfRow(table, rowLines, key) + 1) + " and " +
                              std::to_string(i + 1) + "); the first is kept");
            continue;
        }
        table.Add(std::move(key), MakeRow(emptyRow, columns, cells));
        rowLines.push_back(i);
    }
    if (rowLinesOut)
        for (size_t line : rowLines) rowLinesOut->push_back(line + 1);
    return table;
}

std::vector<std::string> Check(std::string_view file, std::string_view text) {
    std::vector<std::string> problems;
    ParseDefines(file, text, problems);
    ParseTable(file, text, problems);
    return problems;
}

std::vector<std::string> WriteProblems(const DataTable& defines, const DataTable& table) {
    std::vector<std::string> problems;
    for (const auto& [number, row] : defines)
        if (!IsDefineLine(JoinedTableLine(row)))
            problems.push_back("define line " + Quoted(number) +
                               " does not hold \"[define]\"; it would read back as the header or a row");
    if (table.empty()) return problems;
    const DataRow& first = table.begin()->second;
    CheckColumnNamesWritable(first, problems);
    for (const auto& [number, row] : defines)
        if (!LinesUpWithHeader(row, first))
            problems.push_back("define line " + Quoted(number) + " does not line up with the header's columns; " +
                               "its cells would read back under others");
    for (const auto& [key, row] : table) CheckRowWritable(key, row, first, problems);
    return problems;
}

std::string Write(const DataTable& defines, const DataTable& table) {
    std::string out(kByteOrderMark);
    for (const auto& [number, row] : defines) out += JoinedTableLine(row) + '\n';
    if (table.empty()) return out;
    out += JoinedTableLine(table.begin()->second, true) + '\n';
    bool firstRow = true;
    for (const auto& [key, row] : table) {
        if (!firstRow) out += '\n';
        out += JoinedTableLine(row);
        firstRow = false;
    }
    return out;
}

}  // namespace TableText
