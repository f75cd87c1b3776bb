// The content tables in memory and their text form.
//
// A table file is UTF-8 text in lines ending with "\n" (a leading byte-order
// mark is skipped):
//   1. define lines: every line whose lower-cased text contains "[define]";
//      they stand first;
//   2. the header: the first line that is not a define line; its
//      tab-separated cells are the column names, cleaned down to the
//      letters A-Z, a-z and the digits 0-9 ("Item_1\r" names "Item1");
//   3. data lines: every later line; its tab-separated cells belong to the
//      columns in header order, every white-space character removed, even
//      inside a cell ("open door" reads "opendoor"); the first cell is the
//      row key and also an ordinary cell of the first column. Cells beyond
//      the header are dropped; lines that are empty or only white space are
//      skipped.
//
// Content errors never stop a parse: each is added to `problems` as
// "<file>:<line>: <what is wrong>" (naming the row key or column) and the
// parse goes on as described at each function.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedMap.h"

// Column name -> cell text, in header order.
using DataRow = OrderedMap<std::string>;
// Row key -> row, in line order. A define table has the keys "0", "1", ...
using DataTable = OrderedMap<DataRow>;
// Table name -> table.
using DataTables = OrderedMap<DataTable>;

namespace TableText {

// The define lines of `text`, keyed "0", "1", ... in line order. A define
// row maps each raw header cell (not cleaned) to the define line's cell at
// the same place, white space removed. Problems: a define line with more
// cells than the header (the extra cells are dropped), a define line after
// the header (kept here, never read as data).
DataTable ParseDefines(std::string_view file, std::string_view text, std::vector<std::string>& problems);

// The rows of `text`. Problems: no header line (the table is empty); a
// column name that appears twice (the first column is used, the other's
// cells are dropped); a row key that appears twice (the first row is kept;
// both lines are named); a data line with fewer cells than the header (the
// missing cells read ""); a data line whose first cell is empty (skipped).
// `rowLines`, when given, gets the line (from 1) of each row, in row order.
DataTable ParseTable(std::string_view file, std::string_view text, std::vector<std::string>& problems,
                     std::vector<size_t>* rowLines = nullptr);

// Both of the above: every problem of a table file, for a content checker.
std::vector<std::string> Check(std::string_view file, std::string_view text);

// What keeps `table` from reading back the same (ParseTable) from Write's
// text, one line each naming the row or column; empty when nothing does.
// Every define row must hold "[define]" (else its line reads as the header
// or as a row). With rows, also: the first row's column names must be
// letters and digits only, each once and not all empty (else the header
// line is blank); every row must have those columns in that order, its key
// as its first cell (not empty), no white space in a cell and no
// "[define]" in its line; every define row must line up with the header,
// its names cleaning to the first columns in order (one read under a
// header with a column that reading dropped in the middle does not). A
// table without rows is written as its define lines alone, which read back
// without their cells, for no header names them.
std::vector<std::string> WriteProblems(const DataTable& defines, const DataTable& table);

// The bytes of a table file: a UTF-8 byte-order mark; the cell values of
// each define row joined by tabs, each followed by "\n"; when `table` has
// rows, the column names of its first row joined by tabs and "\n", then
// each row's values joined by tabs, "\n" between rows and none after the
// last. Define rows read back under the cleaned column names.
std::string Write(const DataTable& defines, const DataTable& table);

}  // namespace TableText
