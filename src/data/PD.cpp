/*
 * Turns a list of content files into tables that are looked up by name. Awake fills the list from
 * the chosen level, SetPDTxt from its arguments, and both then start the same load. Init reads the
 * files, parses and publishes their define lines, then parses and publishes their rows; the index
 * into m_file ties a text to its table name in both passes. The published tables, the problem list
 * and the completion flag are static, so a new load replaces them for every reader. Save goes back
 * through instance, because it needs that loader's file list and define lines.
 */
#include "data/PD.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "data/GameData.h"
#include "platform/core/log.h"
#include "platform/io/files.h"

namespace {

constexpr std::string_view kLevelDataFolder = "Data/LevelData";
constexpr std::string_view kGameDataFolder = "Data/GameData";

// One list for whichever loader runs; Init empties it, so it describes the latest load.
std::vector<std::string> loadProblems;

// The loader and HasLevel both build names here, so they agree: "Game_", 1, 3 gives "Game_1_3".
std::string LevelTableName(std::string_view prefix, int series, int level) {
    return std::string(prefix) + std::to_string(series) + "_" + std::to_string(level);
}

// An empty m_path gives "Name.txt" without a leading "/", so the path stays relative to the
// content folder.
std::string ResourcePath(const PD::FileClass& file) {
    return (file.m_path.empty() ? std::string() : file.m_path + "/") + file.m_name + ".txt";
}

}  // namespace

DataTables PD::DATA;
DataTables PD::DEFINEDATA;
tw::Ref<PD> PD::instance;
bool PD::isLoadComplete = false;

TW_REGISTER(PD, tw::Component) {}

// The list must be filled before the routine starts, as its first step already walks m_file.
void PD::Awake() {
    SetPDTxt_gameing();
    StartRoutine(Init_Android());
}

void PD::SetPDTxt_gameing() {
    m_file.clear();
    if (GameData::nowLevel != 0 && GameData::nowSeries != 0) {
        for (std::string_view prefix : {"Game_", "Item_", "Tip_"})
            m_file.push_back({std::string(kLevelDataFolder),
                              LevelTableName(prefix, GameData::nowSeries, GameData::nowLevel)});
    }
    m_file.push_back({std::string(kGameDataFolder), "GameData"});
}

tw::Routine PD::Init_Android() {
    Init();
    co_return;
}

void PD::SetPDTxt(const std::vector<std::string>& p_name, const std::vector<std::string>& p_path) {
    size_t count = std::min(p_name.size(), p_path.size());
    if (p_name.size() != p_path.size())
        tw::Log::Error("PD: SetPDTxt got " + std::to_string(p_name.size()) + " names and " +
                       std::to_string(p_path.size()) + " paths; only the first " + std::to_string(count) +
                       " pairs are loaded");
    m_file.clear();
    // FileClass declares the path first, while the arguments come name first; hence the swapped
    // order.
    for (size_t i = 0; i < count; ++i) m_file.push_back({p_path[i], p_name[i]});
    StartRoutine(Init_Android());
}

void PD::Init() {
    isLoadComplete = false;
    instance = this;
    data = {};
    defineData = {};
    loadProblems.clear();

    // Each file is read once; both passes parse the same text.
    std::vector<std::optional<std::string>> texts;
    for (const FileClass& file : m_file) {
        std::string text;
        if (tw::Files::ReadContent(ResourcePath(file), text)) {
            texts.emplace_back(std::move(text));
            continue;
        }
        // An unreadable file still takes an empty slot, so texts[i] keeps belonging to m_file[i].
        // Without it, a missing second file would put the third file's text under the second's
        // name.
        texts.emplace_back();
        Report({ResourcePath(file) + ": cannot be read; table " + file.m_name + " is left out"});
    }

    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) DoParseDefineData(static_cast<int>(i), *texts[i]);
    DEFINEDATA = defineData;

    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) DoParse(static_cast<int>(i), *texts[i]);
    // Published before the flag is set, so whoever waits for isLoadComplete finds the new tables.
    DATA = data;
    isLoadComplete = true;
}

void PD::DoParseDefineData(int p_number, std::string_view p_data) {
    const FileClass* file = Entry(p_number, "DoParseDefineData");
    if (!file) return;
    std::vector<std::string> problems;
    defineData[file->m_name] = TableText::ParseDefines(ResourcePath(*file), p_data, problems);
    Report(problems);
}

void PD::DoParse(int p_number, std::string_view p_data) {
    const FileClass* file = Entry(p_number, "DoParse");
    if (!file) return;
    std::vector<std::string> problems;
    data[file->m_name] = TableText::ParseTable(ResourcePath(*file), p_data, problems);
    Report(problems);
}

bool PD::Save(const DataTable& p_data, const std::string& p_key) {
    if (instance) return instance->M_Save(p_data, p_key);
    tw::Log::Error("PD: no table loader is left; table " + p_key + " is not saved");
    return false;
}

bool PD::M_Save(const DataTable& p_data, const std::string& p_key) {
    // Searched from the back because a later entry of the same name overwrites the earlier one's
    // table while loading.
    auto last = std::find_if(m_file.rbegin(), m_file.rend(),
                             [&p_key](const FileClass& file) { return file.m_name == p_key; });
    if (last == m_file.rend()) {
        tw::Log::Error("PD: table " + p_key + " is not in the file list; it is not saved");
        return false;
    }
    std::string path = ResourcePath(*last);
    if (!tw::Files::IsSafePath(path)) {
        tw::Log::Error("PD: table path \"" + path + "\" leaves the content folder; it is not saved");
        return false;
    }
    // Must come before the file is opened: trunc empties it at once, and a refused table has to
    // leave the old content in place.
    const std::vector<std::string> unwritable = TableText::WriteProblems(defineData.Get(p_key), p_data);
    for (const std::string& problem : unwritable)
        tw::Log::Error("PD: table " + p_key + " is not saved, it would not read back the same: " + problem);
    if (!unwritable.empty()) return false;
    std::string bytes = TableText::Write(defineData.Get(p_key), p_data);
    std::ofstream out(tw::Files::ContentFolder() / path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches an error in the last
    // bytes. A failed open ends there too, since it leaves the stream in a failed state.
    out.close();
    if (out) return true;
    tw::Log::Error("PD: cannot write table file " + (tw::Files::ContentFolder() / path).string());
    return false;
}

const std::vector<std::string>& PD::Problems() { return loadProblems; }

std::vector<std::string> PD::CheckText(std::string_view file, std::string_view text) {
    return TableText::Check(file, text);
}

bool PD::HasLevel(int series, int level) {
    if (series < 1 || level < 1) return false;
    return tw::Files::ContentExists(std::string(kLevelDataFolder) + "/" + LevelTableName("Game_", series, level) +
                                    ".txt");
}

void PD::Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        tw::Log::Error("PD: " + problem);
        loadProblems.push_back(problem);
    }
}

const PD::FileClass* PD::Entry(int p_number, std::string_view caller) const {
    if (p_number >= 0 && static_cast<size_t>(p_number) < m_file.size()) return &m_file[static_cast<size_t>(p_number)];
    tw::Log::Error("PD: " + std::string(caller) + ": the file list has no entry " + std::to_string(p_number));
    return nullptr;
}
