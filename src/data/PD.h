// PD: the loader of the content tables. One loader stands in the home scene
// and one in the level scene; it loads as soon as it comes into being, and
// the scene controllers wait for isLoadComplete before they read DATA.
//
// Which files it reads depends on GameData: with a series and a level
// chosen (both non-zero), the level's answer, item and hint tables and the
// general table, in that order:
//   Data/LevelData/Game_<s>_<l>.txt, Data/LevelData/Item_<s>_<l>.txt,
//   Data/LevelData/Tip_<s>_<l>.txt, Data/GameData/GameData.txt
// and otherwise the general table alone. Each table is published under its
// file name without ".txt" ("Game_1_3"). The text format is TableText's.
//
// Readers look up DATA by table name, row key and column name:
//   PD::DATA.Get("Item_1_3").Get("Door").Get("Target")
// (Get yields "" or an empty map for what is missing).
//
// Content errors never stop a load: an unreadable table is left out of DATA
// and the others still load; shape errors are handled as TableText says.
// Each one is logged as an error and kept in Problems().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/TableText.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class PD : public tw::Component {
    TW_COMPONENT(PD)
public:
    // One entry of the file list.
    struct FileClass {
        // Folder of the file under the content folder, no "/" at either end.
        std::string m_path;
        // File name without ".txt"; also the table's name in DATA.
        std::string m_name;
    };

    // The published tables; replaced whole when a load finishes.
    static DataTables DATA;
    // The published define lines; replaced whole after the first pass.
    static DataTables DEFINEDATA;
    // The loader that started loading last; Save writes through it.
    static tw::Ref<PD> instance;
    // False while a load runs; true once both passes are done.
    static bool isLoadComplete;

    // The tables and define tables of the running load.
    DataTables data;
    DataTables defineData;
    // The files to load, in load order.
    std::vector<FileClass> m_file;

    // Replaces m_file by the file list of the current level (see above).
    void SetPDTxt_gameing();
    // The loading routine: sets instance, then the define pass over m_file
    // (publishes DEFINEDATA), then the table pass (publishes DATA and sets
    // isLoadComplete). Content files are read synchronously here, so the
    // whole load runs in the routine's first step.
    tw::Routine Init_Android();
    // Replaces m_file by the pairs (p_name[i], p_path[i]) and starts the
    // loading routine. Unpaired names or paths are reported and left out.
    void SetPDTxt(const std::vector<std::string>& p_name, const std::vector<std::string>& p_path);
    // The same load as the routine, as a plain call.
    void Init();
    // Parses the define lines of `p_data`, the text of entry p_number, into
    // defineData under the entry's name.
    void DoParseDefineData(int p_number, std::string_view p_data);
    // Parses the rows of the same text into data under the entry's name.
    void DoParse(int p_number, std::string_view p_data);

    // Writes `p_data` to the file of the last m_file entry named `p_key` of
    // instance: the entry's define lines from defineData, then the table
    // (format of TableText::Write), replacing the file in the content
    // folder. The game never calls it. False (logged) when there is no
    // loader or no such entry, when the table would not read back the same
    // (TableText::WriteProblems; the file is left as it was), or the file
    // cannot be written.
    static bool Save(const DataTable& p_data, const std::string& p_key);

    // Every content problem of the last load, as "<file>[:<line>]: <what is
    // wrong>", in the order found.
    static const std::vector<std::string>& Problems();
    // Every problem of one table file's text, without logging or loading:
    // for a content checker. `file` names the file in the problems.
    static std::vector<std::string> CheckText(std::string_view file, std::string_view text);

    // Whether the content has the answer table of that level, i.e. whether
    // the level exists.
    static bool HasLevel(int series, int level);

protected:
    void Awake() override;

private:
    bool M_Save(const DataTable& p_data, const std::string& p_key);
    // Logs and keeps content problems found while parsing.
    static void Report(const std::vector<std::string>& problems);
    // Entry p_number of m_file, or null (logged) when there is none.
    const FileClass* Entry(int p_number, std::string_view caller) const;
};
