// LevelCheck: the content checks of a level's tables that need no running
// scene, for a content checker (`triword --check`) and for tests. Each
// problem is one line "<file>: <key>: <what is wrong>".
#pragma once

#include <string>
#include <vector>

#include "data/TableText.h"

// Reads and checks the answer, item and hint tables of level `level` of
// series `series` from the content folder: the tables' own shape (as the
// loader sees it) and what the level hub relies on (see CheckLevelContent).
// A table file that is missing or unreadable is a problem too.
std::vector<std::string> CheckLevelTables(int series, int level);

// What the level hub relies on, for tables already read (null: missing):
// the columns it reads; answer keys unique (a duplicate names the lines of
// both rows when `answerLines` holds the line of each answer row, in row
// order, else their row keys); every outcome of seven fields,
// none empty (write "Null"); every card given or taken a row of the item
// table; every trigger event a template; card targets among "Reply_1",
// "Reply_2", "Reply_3"; "InitialOwnership" "True" or "False"; card keys
// without "_"; hint rows numbered 1 to N in order, each naming a card of
// the item table.
std::vector<std::string> CheckLevelContent(int series, int level, const DataTable* answers,
                                           const DataTable* items, const DataTable* tips,
                                           const std::vector<size_t>& answerLines = {});
