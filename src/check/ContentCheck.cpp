#include "check/ContentCheck.h"

#include <ostream>
#include <set>

#include "check/DataTerms.h"
#include "check/LevelCheck.h"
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
#include "services/GameSettings.h"

namespace {

const char* const kLanguages[] = {"English", "TraditionalChinese", "SimplifiedChinese"};

// Terms the game's code asks for by their fixed keys.
const char* const kGameTerms[] = {
    "Game_CantDo",         "Game_IsOpened",   "Game_StartGameText", "Game_GameTipWarring", "GameCheckStartGuide",
    "BeginnerGuide_1",     "BeginnerGuide_2", "BeginnerGuide_3",    "BeginnerGuide_4",     "System_InTranslation",
    "System_NotAds",       "Home_Making",     "Home_Version",       "Game_Continued",
    "Home_LevelStartOver",
    // The house advert's texts that change with each showing.
    "Ads_Tag",             "Ads_TestTag",     "Ads_HouseText_1",    "Ads_HouseText_2",     "Ads_HouseText_3",
    "Ads_CloseIn",         "Ads_EndsIn",      "Ads_RewardIn",       "Ads_RewardEarned",
};

struct LevelId {
    int series, level;
    bool operator<(const LevelId& o) const { return series != o.series ? series < o.series : level < o.level; }
};

// Reads "<s>_<l>" of an answer table's file name.
bool ParseLevelOfFile(const std::string& file, LevelId& id) {
    const std::string prefix = "Data/LevelData/Game_", ending = ".txt";
    if (file.size() <= prefix.size() + ending.size() || file.rfind(prefix, 0) != 0 || !file.ends_with(ending))
        return false;
    std::string numbers = file.substr(prefix.size(), file.size() - prefix.size() - ending.size());
    size_t dash = numbers.find('_');
    auto digits = [](const std::string& t) {
        return !t.empty() && t.size() < 6 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1)))
        return false;
    id = {std::stoi(numbers.substr(0, dash)), std::stoi(numbers.substr(dash + 1))};
    return true;
}

// Every level that has an answer table: Data/LevelData/Game_<s>_<l>.txt.
std::set<LevelId> FindLevels() {
    std::set<LevelId> levels;
    LevelId id;
    for (const std::string& file : tw::Files::ListContent("Data/LevelData", ".txt"))
        if (ParseLevelOfFile(file, id)) levels.insert(id);
    return levels;
}

// The table as the game reads it; missing when the file cannot be read
// (CheckLevelTables reports that).
bool ReadTable(const std::string& name, DataTable& out) {
    std::string text;
    if (!tw::Files::ReadContent(LevelTables::TableFile(name), text)) return false;
    std::vector<std::string> ignored;  // reported by CheckLevelTables
    out = TableText::ParseTable(LevelTables::TableFile(name), text, ignored);
    return true;
}

class TermCheck {
public:
    explicit TermCheck(std::vector<std::string>& problems) : problems_(problems) {}
    // A term `key` that `file` needs, for the reason `why`.
    void Need(const std::string& file, const std::string& key, const std::string& why) {
        if (!checked_.insert(key).second) return;
        std::string missing;
        for (const char* language : kLanguages)
            if (!tw::Terms::HasIn(key, language)) missing += missing.empty() ? language : std::string(", ") + language;
        if (!missing.empty()) problems_.push_back(file + ": " + key + ": no term (" + why + ") in " + missing);
    }

private:
    std::vector<std::string>& problems_;
    std::set<std::string> checked_;
};

void CheckLevelTerms(LevelId id, TermCheck& terms) {
    const std::string prefix = LevelTables::TermPrefix(id.series, id.level);
    const std::string answerName = LevelTables::AnswerTableName(id.series, id.level);
    const std::string itemName = LevelTables::ItemTableName(id.series, id.level);
    const std::string tipName = LevelTables::TipTableName(id.series, id.level);
    const std::string answerFile = LevelTables::TableFile(answerName);
    terms.Need(answerFile, prefix + "Title", "the level's title");
    terms.Need(answerFile, prefix + "StartText", "the level's start text");

    DataTable answers, items, tips;
    if (ReadTable(answerName, answers)) {
        LevelTables::AnswerTable table = LevelTables::BuildAnswerTable(answers, answerName);
        for (const auto& [key, outcome] : table.outcomes) {
            terms.Need(answerFile, prefix + key + "_ResultText1", "the answer's first text");
            terms.Need(answerFile, prefix + key + "_ResultText2", "the answer's repeat text");
        }
    }
    if (ReadTable(itemName, items))
        for (const auto& [card, row] : items) terms.Need(LevelTables::TableFile(itemName), card, "the card's label");
    if (ReadTable(tipName, tips))
        for (const auto& [number, row] : tips)
            terms.Need(LevelTables::TableFile(tipName), prefix + "GameTip_" + row.Get("Name"), "the hint's text");
}

// Trigger events whose template exists but does not load.
void CheckEventTemplates(LevelId id, std::vector<std::string>& problems) {
    const std::string answerName = LevelTables::AnswerTableName(id.series, id.level);
    DataTable answers;
    if (!ReadTable(answerName, answers)) return;
    std::set<std::string> seen;
    for (const auto& [key, row] : answers) {
        const std::string event = row.Get("TriggerEvent");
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
    for (int series = 1; series <= GlobalData::SeriesCount; ++series) {
        const std::string prefix = "Series_" + std::to_string(series);
        terms.Need(code, prefix + "_Name", "the series' name");
        terms.Need(code, prefix + "_Description", "the series' description");
    }
    for (int series = 1; series <= GlobalData::OpenSeriesCount; ++series)
        for (int level = 1; level <= GlobalData::SeriesLevelCount[series - 1]; ++level)
            terms.Need(code, LevelTables::TermPrefix(series, level) + "Title", "the title on the level page");
    for (const char* mail : MailSever::kAllMailKeys)
        for (const char* part : {"_Title", "_Sender", "_Description", "_AdsDescription"})
            terms.Need(code, std::string("Mail_") + mail + part, "a mail's text");
}

// The settings file's problems, and every outside link the game opens
// that has no address there, or one that opening would refuse.
void CheckSettings(std::vector<std::string>& problems) {
    std::vector<std::string> refused;
    tw::LogCapture capture;
    GameSettings::Reload();
    for (const char* link : GameSettings::kLinkNames) {
        const std::string address = GameSettings::Link(link);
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
    tw::LogCapture capture;
    tw::Terms::LoadAll();
    for (const tw::LogLine& line : capture.Lines())
        if (line.level == tw::LogLevel::Error) problems.push_back(line.text);
}

}  // namespace

std::vector<std::string> FindContentProblems() {
    std::vector<std::string> problems;
    CheckTermTables(problems);
    TermCheck terms(problems);
    for (LevelId id : FindLevels()) {
        for (const std::string& p : CheckLevelTables(id.series, id.level)) problems.push_back(p);
        CheckLevelTerms(id, terms);
        CheckEventTemplates(id, problems);
    }
    CheckScenesAndTemplates(problems, terms);
    CheckGameTerms(terms);
    CheckSettings(problems);
    return problems;
}

bool CheckContent(std::ostream& out) {
    std::vector<std::string> problems = FindContentProblems();
    for (const std::string& p : problems) out << p << "\n";
    out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
        << tw::Files::ContentFolder().string() << "\n";
    return problems.empty();
}
