/*
 * Gathers the problems of the whole content as lines of text, and prints them with a count. One
 * shared list runs through all the checks: some append to it, others return lines that are copied
 * in, and the term check is built over it. The term tables load first because the later checks ask
 * for terms by key. Loading terms and settings reports trouble only through the log, so those two
 * checks capture the log and keep its errors. A problem found does not stop the checks after it.
 */
#include "check/ContentCheck.h"

#include <ostream>
#include <set>

#include "check/DataTerms.h"
#include "check/EventCheck.h"
#include "check/LevelCheck.h"
#include "check/LevelFiles.h"
#include "check/TermCheck.h"
#include "data/GlobalData.h"
#include "data/TableText.h"
#include "engine/LevelTables.h"
#include "frontend/MailSever.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/io/system.h"
#include "platform/io/templates.h"
#include "platform/text/terms.h"
#include "puzzles/BoardCheck.h"
#include "services/GameSettings.h"
#include "solver/SolveReport.h"

namespace {

// Terms the game's code asks for by their fixed keys.
const char* const kGameTerms[] = {
    "Game_CantDo",         "Game_IsOpened",   "Game_StartGameText", "Game_GameTipWarring", "GameCheckStartGuide",
    "BeginnerGuide_1",     "BeginnerGuide_2", "BeginnerGuide_3",    "BeginnerGuide_4",     "System_InTranslation",
    "System_NotAds",       "Home_Making",     "Home_Version",       "Game_Continued",
    "Home_LevelStartOver",
    // The message box of a record that cannot be saved this run.
    "System_RecordUnsavedTitle", "System_RecordUnsaved", "System_RecordNoPermission", "System_RecordNotAFile",
    "System_RecordReadFailed",
    // The house advert's texts that change with each showing.
    "Ads_Tag",             "Ads_TestTag",     "Ads_HouseText_1",    "Ads_HouseText_2",     "Ads_HouseText_3",
    "Ads_CloseIn",         "Ads_EndsIn",      "Ads_RewardIn",       "Ads_RewardEarned",
};

// Builds each term key the level will ask for from its tables, and names the table file with it so
// that a problem points at its source. A table that cannot be read adds no keys here.
void CheckLevelTerms(LevelId id, TermCheck& terms) {
    const std::string prefix = LevelTables::TermPrefix(id.series, id.level);
    const std::string answerName = LevelTables::AnswerTableName(id.series, id.level);
    const std::string itemName = LevelTables::ItemTableName(id.series, id.level);
    const std::string tipName = LevelTables::TipTableName(id.series, id.level);
    const std::string answerFile = LevelTables::TableFile(answerName);
    terms.Need(answerFile, prefix + "Title", "the level's title");
    terms.Need(answerFile, prefix + "StartText", "the level's start text");

    DataTable answers, items, tips;
    if (ReadLevelTable(answerName, answers)) {
        LevelTables::AnswerTable table = LevelTables::BuildAnswerTable(answers, answerName);
        // Both texts are needed for every outcome, the first showing and the repeat.
        for (const auto& [key, outcome] : table.outcomes) {
            terms.Need(answerFile, prefix + key + "_ResultText1", "the answer's first text");
            terms.Need(answerFile, prefix + key + "_ResultText2", "the answer's repeat text");
        }
    }
    // A card's key is its term as it stands, without the level's prefix, so levels that use the
    // same card share one label.
    if (ReadLevelTable(itemName, items))
        for (const auto& [card, row] : items) terms.Need(LevelTables::TableFile(itemName), card, "the card's label");
    // The key comes from the row's Name, not its number: a hint named Door needs the prefix
    // followed by "GameTip_Door".
    if (ReadLevelTable(tipName, tips))
        for (const auto& [number, row] : tips)
            terms.Need(LevelTables::TableFile(tipName), prefix + "GameTip_" + row.Get("Name"), "the hint's text");
}

// Trigger events whose template exists but does not load.
void CheckEventTemplates(LevelId id, std::vector<std::string>& problems) {
    const std::string answerName = LevelTables::AnswerTableName(id.series, id.level);
    DataTable answers;
    if (!ReadLevelTable(answerName, answers)) return;
    // Several answers may trigger the same event; the set lets its template be checked, and its
    // errors listed, once per level.
    std::set<std::string> seen;
    for (const auto& [key, row] : answers) {
        const std::string event = row.Get("TriggerEvent");
        // The order matters: an empty trigger is passed over before it can enter the set.
        if (LevelTables::IsNone(event) || !seen.insert(event).second) continue;
        std::string path = LevelTables::FindEventTemplate(event, id.series, id.level);
        if (path.empty()) continue;  // a missing template is a table problem
        for (const std::string& error : tw::Templates::Check(path)) problems.push_back(error);
    }
}

// Resource path of a content file: "Templates/A/B.json" -> "Templates/A/B".
std::string WithoutEnding(const std::string& file) { return file.substr(0, file.size() - 5); }

void CheckScenesAndTemplates(std::vector<std::string>& problems, TermCheck& terms) {
    for (const std::string& file : tw::Files::ListContent("Scenes", ".json")) {
        // Scenes are checked by bare name, so the folder goes too: "Scenes/GameScene.json" becomes
        // "GameScene". Templates below keep their folder in the path.
        std::string name = WithoutEnding(file).substr(std::string("Scenes/").size());
        for (const std::string& error : tw::CheckScene(name)) problems.push_back(error);
        for (const std::string& term : LocalizeTermsOf(file)) terms.Need(file, term, "a label's text");
    }
    for (const std::string& file : tw::Files::ListContent("Templates", ".json")) {
        for (const std::string& error : tw::Templates::Check(WithoutEnding(file))) problems.push_back(error);
        for (const std::string& term : LocalizeTermsOf(file)) terms.Need(file, term, "a label's text");
    }
}

// The terms the game's code looks up by fixed key or by a rule of its own
// (series names, the titles on the level page, the mails it grants).
void CheckGameTerms(TermCheck& terms) {
    const std::string code = "(the game)";
    for (const char* key : kGameTerms) terms.Need(code, key, "a text of the game");
    // Names and descriptions are needed for all series, but level titles further down only for the
    // open ones.
    for (int series = 1; series <= GlobalData::SeriesCount; ++series) {
        const std::string prefix = "Series_" + std::to_string(series);
        terms.Need(code, prefix + "_Name", "the series' name");
        terms.Need(code, prefix + "_Description", "the series' description");
    }
    for (int series = 1; series <= GlobalData::OpenSeriesCount; ++series)
        for (int level = 1; level <= GlobalData::SeriesLevelCount[series - 1]; ++level)
            terms.Need(code, LevelTables::TermPrefix(series, level) + "Title", "the title on the level page");
    // Each mail needs four terms, its key between "Mail_" and each of these endings.
    for (const char* mail : MailSever::kAllMailKeys)
        for (const char* part : {"_Title", "_Sender", "_Description", "_AdsDescription"})
            terms.Need(code, std::string("Mail_") + mail + part, "a mail's text");
}

// The settings file's problems, and every outside link the game opens
// that has no address there, or one that opening would refuse.
void CheckSettings(std::vector<std::string>& problems) {
    // Kept apart so that refused links are listed after the errors of the file itself.
    std::vector<std::string> refused;
    tw::LogCapture capture;
    // Drops what was read before, so that the file is read again while the capture is listening.
    // Without this, settings already in memory would log nothing.
    GameSettings::Reload();
    for (const char* link : GameSettings::kLinkNames) {
        const std::string address = GameSettings::Link(link);
        // An empty address is not reported as refused, since there is nothing to open.
        if (!address.empty() && !tw::System::CanOpen(address))
            refused.push_back(std::string(GameSettings::kFile) + ": links." + link +
                              ": the game refuses to open it: only http, https and mailto addresses without "
                              "spaces, control or invisible characters are opened");
    }
    GameSettings::Reload();  // the game reads it afresh when it needs it
    for (const tw::LogLine& line : capture.Lines())
        if (line.level == tw::LogLevel::Error) problems.push_back(line.text);
    problems.insert(problems.end(), refused.begin(), refused.end());
}

// The term tables' own problems, as loading them logs them.
void CheckTermTables(std::vector<std::string>& problems) {
    // The capture must exist before the load, or the errors would be missed. The terms stay loaded
    // for the checks that follow.
    tw::LogCapture capture;
    tw::Terms::LoadAll();
    for (const tw::LogLine& line : capture.Lines())
        if (line.level == tw::LogLevel::Error) problems.push_back(line.text);
}

}  // namespace

// Takes null for notes when the caller wants only problems; the pointer is handed on to the board
// check as it is.
std::vector<std::string> FindContentProblems(std::vector<std::string>* notes) {
    std::vector<std::string> problems;
    CheckTermTables(problems);
    TermCheck terms(problems);
    for (LevelId id : FindLevels()) {
        for (const std::string& p : CheckLevelTables(id.series, id.level)) problems.push_back(p);
        CheckLevelTerms(id, terms);
        CheckEventTemplates(id, problems);
        for (const std::string& p : CheckLevelFinishable(id.series, id.level)) problems.push_back(p);
    }
    CheckScenesAndTemplates(problems, terms);
    // Must come before CheckEvents, which would otherwise run without knowing that this field
    // holds a term key.
    RegisterEventFieldRole("solvedTerm", EventFieldRole::TermKey);  // the board puzzles' solved line
    for (const std::string& p : CheckEvents()) problems.push_back(p);
    BoardChecks::CheckBoardTemplates(problems, notes);
    CheckGameTerms(terms);
    CheckSettings(problems);
    return problems;
}

// Returns true only when no problem was found. Notes are gathered and printed only when verbose,
// ahead of the problems, and the count comes last.
bool CheckContent(std::ostream& out, bool verbose) {
    std::vector<std::string> notes;
    std::vector<std::string> problems = FindContentProblems(verbose ? &notes : nullptr);
    for (const std::string& note : notes) out << note << "\n";
    for (const std::string& p : problems) out << p << "\n";
    // Only a count of exactly 1 takes the singular: "0 problems", "1 problem", "2 problems".
    out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
        << tw::Files::ContentFolder().string() << "\n";
    return problems.empty();
}
