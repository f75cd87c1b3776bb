/*
 * Finds the levels by the names of their answer files and reads single level tables. FindLevels
 * lists the text files of the level folder and keeps those whose names ParseLevelOfFile can read.
 */
#include "check/LevelFiles.h"

#include <vector>

#include "engine/LevelTables.h"
#include "platform/io/files.h"

namespace {

// Reads "<s>_<l>" of an answer table's file name.
bool ParseLevelOfFile(const std::string& file, LevelId& id) {
    const std::string prefix = "Data/LevelData/Game_", ending = ".txt";
    // Something must stand between prefix and ending, so the length taken below is never zero.
    if (file.size() <= prefix.size() + ending.size() || file.rfind(prefix, 0) != 0 || !file.ends_with(ending))
        return false;
    std::string numbers = file.substr(prefix.size(), file.size() - prefix.size() - ending.size());
    size_t dash = numbers.find('_');
    auto digits = [](const std::string& t) {
        // At most five digits, so std::stoi below can neither fail nor overflow.
        return !t.empty() && t.size() < 6 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    // The split is at the first "_", so 1_2 gives {1, 2}, while 1_2_3 leaves "2_3", which is
    // refused.
    if (dash == std::string::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1)))
        return false;
    id = {std::stoi(numbers.substr(0, dash)), std::stoi(numbers.substr(dash + 1))};
    return true;
}

}  // namespace

std::set<LevelId> FindLevels() {
    std::set<LevelId> levels;
    LevelId id;
    for (const std::string& file : tw::Files::ListContent("Data/LevelData", ".txt"))
        if (ParseLevelOfFile(file, id)) levels.insert(id);
    return levels;
}

bool ReadLevelTable(const std::string& name, DataTable& out) {
    std::string text;
    // On failure out is left as it was.
    if (!tw::Files::ReadContent(LevelTables::TableFile(name), text)) return false;
    std::vector<std::string> ignored;  // reported by CheckLevelTables
    out = TableText::ParseTable(LevelTables::TableFile(name), text, ignored);
    return true;
}
