// Content tables (TableText): any text reads without a crash, and a table
// read from it and written again reads back the same.
#include <string>
#include <vector>

#include "data/TableText.h"
#include "fuzz_support.h"

namespace {

constexpr const char* kFile = "Data/LevelData/Fuzz.txt";

// What WriteProblems may say of a table read from a file: the format
// cannot hold it (a header without a usable column name, a define line
// whose marker stood in a dropped cell or that a dropped column moved, a
// row whose cleaned cells spell the marker). Anything else means
// reading left a row it could not have read.
bool IsLimitOfTheFormat(const std::string& problem) {
    return problem.starts_with("no usable column name") || problem.starts_with("define line ") ||
           problem.ends_with("its line would read back as a define line");
}

// Column names as reading cleans them: letters and digits only.
std::string CleanedName(const std::string& name) {
    std::string cleaned;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) cleaned += c;
    return cleaned;
}

DataTable Cleaned(const DataTable& defines) {
    DataTable cleaned;
    for (const auto& [number, row] : defines) {
        DataRow& out = cleaned[number];
        for (const auto& [name, value] : row) out[CleanedName(name)] = value;
    }
    return cleaned;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string> problems;
    const DataTable defines = TableText::ParseDefines(kFile, text, problems);
    const DataTable table = TableText::ParseTable(kFile, text, problems);

    const std::vector<std::string> unwritable = TableText::WriteProblems(defines, table);
    for (const std::string& problem : unwritable)
        if (!IsLimitOfTheFormat(problem)) fuzz::Fail(problem.c_str());
    if (!unwritable.empty()) return 0;

    const std::string written = TableText::Write(defines, table);
    std::vector<std::string> again;
    if (TableText::ParseTable(kFile, written, again) != table) fuzz::Fail("the written table reads back otherwise");
    // Define lines read back under the cleaned column names; a table
    // without rows has no header, and its define lines no cells.
    if (!table.empty() && TableText::ParseDefines(kFile, written, again) != Cleaned(defines))
        fuzz::Fail("the written define lines read back otherwise");
    return 0;
}
