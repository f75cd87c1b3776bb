/*
 * Holds the one record of the run in memory and moves it to and from its file. The first Create
 * reads the file, settles what to do with a missing, unreadable or damaged one, and applies the
 * reader settings. Start-up then calls OldPlayerDataToNewPlayerData, which converts an old record,
 * judges its level save and saves. After that, callers change the shared record and call Save
 * themselves; the methods that change progress do not. A read error is kept beside the record and
 * blocks saving until Reset.
 */
#include "data/PlayerData.h"

#include <algorithm>

#include <cstdio>
#include <memory>

#include "data/DevelopMenu.h"
#include "data/Language.h"
#include "data/PD.h"
#include "platform/core/log.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/io/save_writer.h"
#include "platform/text/reader_settings.h"

namespace {

// Owns the record. Create hands out plain pointers to it, which dangle after Reset.
std::unique_ptr<PlayerData> instance;
// Why the record file could not be read in this run (nothing is saved then).
std::error_code readError;
bool toldReadError = false;

std::string FilePath() { return "Data/" + std::string(PlayerData::pathName) + ".json"; }

// A name beside the record that no earlier broken record holds, so that
// none is ever overwritten: the local time, and a count within one second.
std::string BrokenRecordPath() {
    tw::LocalTime t = tw::Clock::Now();
    char stamp[32];
    // Fixed-width fields make the names sort by time, and dashes stand in for colons, which
    // Windows does not allow in file names. With a four-digit year the text has 19 characters,
    // well within the buffer.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string base = "Data/" + std::string(PlayerData::pathName) + ".broken-" + stamp;
    std::string path = base + ".json";
    // The first file of a second has no count; the next ones get "-2", "-3" and so on before
    // ".json".
    for (int count = 2; tw::Files::DataExists(path); ++count) path = base + "-" + std::to_string(count) + ".json";
    return path;
}

// Renaming takes the file away from the record's path, so HasePlayerData is false afterwards and
// the migration treats the run as one without old data.
void MoveBrokenRecordAside(const std::string& problem) {
    std::string aside = BrokenRecordPath();
    std::string what = "PlayerData: " + FilePath() + " cannot be used (" + problem + "); ";
    if (tw::Files::RenameData(FilePath(), aside))
        tw::Log::Error(what + "it is kept as " + aside + " and a new record is used");
    else
        tw::Log::Error(what + "it could not be kept aside; a new record is used and will replace it");
}

// The file stays in place until the next save writes the record back whole,
// so a kill before then still finds it.
void CopyDamagedRecordAside(const std::string& text, const std::vector<std::string>& unreadable) {
    std::string line = "PlayerData: " + FilePath() +
                       ": members that cannot be read take their new-record values and the rest is used: ";
    for (size_t i = 0; i < unreadable.size(); ++i) line += (i ? "; " : "") + unreadable[i];
    std::string aside = BrokenRecordPath();
    if (tw::Files::WriteDataAtomic(aside, text)) tw::Log::Error(line + "; the file as it was is kept as " + aside);
    else tw::Log::Error(line + "; the file as it was could not be kept aside");
}

void LeaveUnreadableRecord(std::error_code why) {
    readError = why;
    tw::Log::Error("PlayerData: " + FilePath() + " is there but cannot be read (" + why.message() +
                   "); it is left as it is, a new record is used and nothing is saved in this run");
}

// A language the game does not have reads as the first-run language.
void UseKnownLanguage(PlayerData& record) {
    // The match is exact, so "english" is replaced as well. Only the record in memory changes
    // here; the file follows with the next save.
    if (LanguageFromName(record.language)) return;
    tw::Log::Error("PlayerData: " + FilePath() + ": language \"" + record.language +
                   "\" is not English, TraditionalChinese or SimplifiedChinese; TraditionalChinese is used");
    record.language = "TraditionalChinese";
}

PlayerData ReadRecordFile() {
    std::string text;
    std::error_code why;
    if (!tw::Files::ReadData(FilePath(), text, why)) {
        // A missing file is the normal first run: readError stays clear, so the new record can be
        // saved. Any other reason blocks saving.
        if (why != std::errc::no_such_file_or_directory) LeaveUnreadableRecord(why);
        return PlayerData();
    }
    PlayerData record;
    std::string problem;
    std::vector<std::string> unreadable;
    if (!PlayerData::FromJson(text, record, problem, &unreadable)) {
        MoveBrokenRecordAside(problem);
        return PlayerData();
    }
    if (!unreadable.empty()) CopyDamagedRecordAside(text, unreadable);
    UseKnownLanguage(record);
    return record;
}

// A save that a kill or a power cut cut short leaves its temporary file.
void RemoveLeftoversOfInterruptedSaves() {
    int removed = tw::Files::RemoveLeftoverTemporaries(FilePath());
    if (removed > 0)
        tw::Log::Info("PlayerData: removed " + std::to_string(removed) +
                      " temporary file(s) that an interrupted save left beside " + FilePath());
}

// With two series, a save of series 3 is cleared, while series 2, level 4 stays even if the
// content has no Game_2_4 table. Without a save (-1, -1) neither branch runs.
void JudgeLevelSave(PlayerData& record) {
    std::string pair = "series " + std::to_string(record.tempSeries) + ", level " + std::to_string(record.tempLevel);
    if (!record.IsLevelSaveValid()) {
        tw::Log::Error("PlayerData: " + FilePath() + ": the level save names " + pair +
                       ", a level the game does not have; it is cleared");
        record.ClearLevelSave();
    } else if (record.tempLevel != -1 && !record.CanContinueLevelSave()) {
        tw::Log::Info("PlayerData: the level save of " + pair +
                      " is kept; the content has no such level, so it can be continued once it has");
    }
}

void ReportSave(const tw::FileWrite& write) {
    if (!write.replaced)
        tw::Log::Error("PlayerData: the record is not saved (" + write.problem + "); " + FilePath() +
                       " keeps the previous one");
    else if (!write.problem.empty())
        tw::Log::Error("PlayerData: the record is saved, but " + write.problem +
                       "; a power cut before the system writes the folder out may bring back the previous record");
}

}  // namespace

// Conversion and the check of the level save are not done here; before
// OldPlayerDataToNewPlayerData has run, a caller sees those values as the file gave them.
PlayerData* PlayerData::Create() {
    if (!instance) {
        RemoveLeftoversOfInterruptedSaves();
        instance = std::make_unique<PlayerData>(ReadRecordFile());
        instance->ApplyReaderSettings();
    }
    return instance.get();
}

// The cast checks nothing, so textSize must already be 0 to 2.
void PlayerData::ApplyReaderSettings() const {
    tw::ReaderSettings::Set({static_cast<tw::TextSize>(textSize), highContrast, reducedMotion});
}

void PlayerData::Reset() {
    instance.reset();
    tw::ReaderSettings::Set({});
    // Left set, it would make Save refuse even after the next Create had read the file without
    // trouble.
    readError.clear();
    toldReadError = false;
}

std::error_code PlayerData::ReadError() { return readError; }

bool PlayerData::TellReadErrorOnce() {
    if (!readError || toldReadError) return false;
    toldReadError = true;
    return true;
}

bool PlayerData::HasePlayerData() { return tw::Files::DataExists(FilePath()); }

void PlayerData::OldPlayerDataToNewPlayerData() {
    PlayerData* record = Create();
    bool hadFile = HasePlayerData();  // Create does not write, so it is from an earlier run
    // A converted record must not be converted again, because unlockLevel is never updated
    // afterwards: with unlockLevel 3 and unLockLevel_new[0] grown to 5, a second pass would set
    // the player back to 3.
    if (hadFile && record->isOldDataToNew) {
        tw::Log::Info("有舊資料 但什麼都不做");
    } else {
        if (hadFile) {
            tw::Log::Info("舊資料格式轉新資料格式");
            record->unLockLevel_new[0] = record->unlockLevel;
            // Otherwise an old save of level 4 would stand as (-1, 4) and be cleared as invalid
            // below.
            if (record->tempLevel != -1) record->tempSeries = 1;  // old saves were all of series 1
        } else {
            tw::Log::Info("沒有舊資料");
        }
        // Set for a new record too, so that the next start-up leaves its progress alone.
        record->isOldDataToNew = true;
    }
    // Judged after the conversion, which gives an old save its series.
    JudgeLevelSave(*record);
    record->Save();
}

// ToJson takes the text at the time of the call, so later changes need another Save. The outcome
// of the write itself goes to ReportSave.
bool PlayerData::Save() const {
    if (readError) return false;
    return tw::SaveWriter::Write(FilePath(), ToJson(), ReportSave);
}

// With unLockLevel_new {3, 1}, level 3 of series 1 is playable and level 4 is not. OpenAllLevel
// lifts only that limit; the checks of series and level still hold, and they guard the index.
bool PlayerData::IsLevelPlayable(int series, int level) const {
    if (series < 1 || static_cast<size_t>(series) > unLockLevel_new.size() || level < 1) return false;
    return DevelopMenu::OpenAllLevel || level <= unLockLevel_new[series - 1];
}

// The level save goes first, so it is cleared even when the series is unknown.
bool PlayerData::FinishLevel(int series, int level) {
    ClearLevelSave();
    if (series < 1 || static_cast<size_t>(series) > unLockLevel_new.size()) {
        tw::Log::Error("PlayerData: a level of series " + std::to_string(series) +
                       " ended, which the record does not have; nothing is unlocked");
        return false;
    }
    // Only the highest unlocked level moves the limit: at 3, finishing 3 makes it 4, while
    // replaying 2 or ending a level beyond 3 changes nothing.
    if (level != unLockLevel_new[series - 1]) return false;
    ++unLockLevel_new[series - 1];
    return true;
}

// Relies on the list being sorted and keeps it so: 8 goes between 7 and 9, and a second 9 is
// dropped.
void PlayerData::NoteChosenLevel(int level) {
    auto at = std::lower_bound(chosenLevels.begin(), chosenLevels.end(), level);
    if (at == chosenLevels.end() || *at != level) chosenLevels.insert(at, level);
}

void PlayerData::ClearLevelSave() {
    tempSeries = -1;
    tempLevel = -1;
    tempLevelData.clear();
}

// Half a save does not pass: (-1, 4) and (1, -1) are both invalid. The level has no upper limit
// here, so (1, 99) is valid.
bool PlayerData::IsLevelSaveValid() const {
    if (tempSeries == -1 && tempLevel == -1) return true;
    return tempSeries >= 1 && tempSeries <= GlobalData::SeriesCount && tempLevel >= 1;
}

bool PlayerData::CanContinueLevelSave() const { return tempLevel != -1 && PD::HasLevel(tempSeries, tempLevel); }
