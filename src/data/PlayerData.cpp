#include "data/PlayerData.h"

#include <cstdio>
#include <memory>

#include "data/DevelopMenu.h"
#include "data/Language.h"
#include "data/PD.h"
#include "platform/core/log.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"

namespace {

std::unique_ptr<PlayerData> instance;

std::string FilePath() { return "Data/" + std::string(PlayerData::pathName) + ".json"; }

// A name beside the record that no earlier broken record holds, so that
// none is ever overwritten: the local time, and a count within one second.
std::string BrokenRecordPath() {
    tw::LocalTime t = tw::Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string base = "Data/" + std::string(PlayerData::pathName) + ".broken-" + stamp;
    std::string path = base + ".json";
    for (int count = 2; tw::Files::DataExists(path); ++count) path = base + "-" + std::to_string(count) + ".json";
    return path;
}

void KeepBrokenRecordAside(const std::string& problem) {
    std::string aside = BrokenRecordPath();
    std::string what = "PlayerData: " + FilePath() + " cannot be used (" + problem + "); ";
    if (tw::Files::RenameData(FilePath(), aside))
        tw::Log::Error(what + "it is kept as " + aside + " and a new record is used");
    else
        tw::Log::Error(what + "it could not be kept aside; a new record is used and will replace it");
}

// A language the game does not have reads as the first-run language.
void UseKnownLanguage(PlayerData& record) {
    if (LanguageFromName(record.language)) return;
    tw::Log::Error("PlayerData: " + FilePath() + ": language \"" + record.language +
                   "\" is not English, TraditionalChinese or SimplifiedChinese; TraditionalChinese is used");
    record.language = "TraditionalChinese";
}

PlayerData ReadRecordFile() {
    std::string text;
    std::string problem = "it cannot be read";
    PlayerData record;
    if (tw::Files::ReadData(FilePath(), text) && PlayerData::FromJson(text, record, problem)) {
        UseKnownLanguage(record);
        return record;
    }
    KeepBrokenRecordAside(problem);
    return PlayerData();
}

void DropInvalidLevelSave(PlayerData& record) {
    if (record.IsLevelSaveValid()) return;
    tw::Log::Error("PlayerData: " + FilePath() + ": the level save names series " +
                   std::to_string(record.tempSeries) + ", level " + std::to_string(record.tempLevel) +
                   ", a level the game does not have; it is cleared");
    record.ClearLevelSave();
}

}  // namespace

PlayerData* PlayerData::Create() {
    if (!instance) instance = std::make_unique<PlayerData>(HasePlayerData() ? ReadRecordFile() : PlayerData());
    return instance.get();
}

void PlayerData::Reset() { instance.reset(); }

bool PlayerData::HasePlayerData() { return tw::Files::DataExists(FilePath()); }

void PlayerData::OldPlayerDataToNewPlayerData() {
    PlayerData* record = Create();
    bool hadFile = HasePlayerData();  // Create does not write, so it is from an earlier run
    if (hadFile && record->isOldDataToNew) {
        tw::Log::Info("有舊資料 但什麼都不做");
    } else {
        if (hadFile) {
            tw::Log::Info("舊資料格式轉新資料格式");
            record->unLockLevel_new[0] = record->unlockLevel;
            if (record->tempLevel != -1) record->tempSeries = 1;  // old saves were all of series 1
        } else {
            tw::Log::Info("沒有舊資料");
        }
        record->isOldDataToNew = true;
    }
    // Judged after the conversion, which gives an old save its series.
    DropInvalidLevelSave(*record);
    record->Save();
}

bool PlayerData::Save() const {
    if (tw::Files::WriteDataAtomic(FilePath(), ToJson())) return true;
    tw::Log::Error("PlayerData: the record is not saved; " + FilePath() + " keeps the previous one");
    return false;
}

bool PlayerData::IsLevelPlayable(int series, int level) const {
    if (series < 1 || static_cast<size_t>(series) > unLockLevel_new.size() || level < 1) return false;
    return DevelopMenu::OpenAllLevel || level <= unLockLevel_new[series - 1];
}

bool PlayerData::FinishLevel(int series, int level) {
    ClearLevelSave();
    if (series < 1 || static_cast<size_t>(series) > unLockLevel_new.size()) {
        tw::Log::Error("PlayerData: a level of series " + std::to_string(series) +
                       " ended, which the record does not have; nothing is unlocked");
        return false;
    }
    if (level != unLockLevel_new[series - 1]) return false;
    ++unLockLevel_new[series - 1];
    return true;
}

void PlayerData::ClearLevelSave() {
    tempSeries = -1;
    tempLevel = -1;
    tempLevelData.clear();
}

bool PlayerData::IsLevelSaveValid() const {
    if (tempSeries == -1 && tempLevel == -1) return true;
    return tempSeries >= 1 && tempSeries <= GlobalData::SeriesCount && PD::HasLevel(tempSeries, tempLevel);
}
