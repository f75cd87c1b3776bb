// LevelFiles: the levels of the content folder and their tables as the
// game reads them, for the content checks.
#pragma once

#include <set>
#include <string>

#include "data/TableText.h"

struct LevelId {
    int series, level;
    bool operator<(const LevelId& o) const { return series != o.series ? series < o.series : level < o.level; }
    bool operator==(const LevelId&) const = default;
    // "1-2", as the command line writes it.
    std::string Name() const { return std::to_string(series) + "-" + std::to_string(level); }
};

// Every level that has an answer table: Data/LevelData/Game_<s>_<l>.txt.
std::set<LevelId> FindLevels();

// The level table `name` ("Game_1_2") as the game reads it; false when its
// file cannot be read (the level's own checks report that, and the shape
// problems of the table).
bool ReadLevelTable(const std::string& name, DataTable& out);
