// PlayerData: everything the game remembers between runs, one record kept
// in the file Data/PlayerData.json of the private data folder: settings,
// progress, the save of the level in progress, one-time flags and the mail
// inbox. It is loaded once per run on first use (Create) and shared by every
// scene; whoever changes it calls Save, which writes the whole record.
//
// The file is one compact JSON object, members in the order of the fields
// below, for example a fresh record:
//   {"language":"TraditionalChinese","music":true,...,"mails":[]}
// Members missing from the file keep their new-record values; unknown
// members are ignored.
//
// Damage costs as little as it can:
// - a member that cannot be read (of the wrong type, out of range, a text
//   that is not UTF-8) takes its new-record value and the rest is used; the
//   file as it was is copied to Data/PlayerData.broken-<local time>.json,
//   one error names every such member, and the next save writes the record
//   back whole;
// - a file that is no JSON object at all (empty, not JSON, an array) is
//   moved aside to that name, reported, and a fresh record is used;
// - a file that is there but cannot be read (no permission, an I/O error)
//   is left alone: a fresh record is used and nothing is saved in that run,
//   so the file is still there for the next one (ReadError).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/GlobalData.h"
#include "data/MailData.h"

class PlayerData {
public:
    // The file's base name.
    static constexpr std::string_view pathName = "PlayerData";

    // A name of Language; a record holding any other name reads as
    // "TraditionalChinese".
    std::string language = "TraditionalChinese";
    bool music = true;
    bool soundEffect = true;
    // How the game reads (tw::ReaderSettings): textSize 0 Normal, 1 Large,
    // 2 Largest. Records from before them read as these defaults.
    int textSize = 0;
    bool highContrast = false;
    bool reducedMotion = false;
    // Highest unlocked level of series 1 in the old file format; read only
    // by the migration.
    int unlockLevel = 1;
    // Element s-1: highest unlocked level of series s. At least SeriesCount
    // long; a longer array from the file keeps its length.
    std::vector<int> unLockLevel_new = std::vector<int>(GlobalData::SeriesCount, 1);
    // The level save: series and level (-1 when there is none) and the
    // comma-joined answer keys of the replies made so far.
    int tempSeries = -1;
    int tempLevel = -1;
    std::string tempLevelData;
    // Element s: bit set of the endings of story s reached. At least
    // SeriesCount long.
    std::vector<int> completeStory = std::vector<int>(GlobalData::SeriesCount, 0);
    // The levels of series 1 the hall's choice has led to (the series'
    // levels past its listed ones), each once, lowest first; the home
    // screen offers them again. Empty in records from before the choice;
    // the file has the member only when it is not empty.
    std::vector<int> chosenLevels;
    bool isShowAdsTip = false;
    bool isSelectLanguage = false;
    bool isShowBeginnerGuide = false;
    // The record has been through the format migration.
    bool isOldDataToNew = false;
    // Newest first. A deque, so that a mail row may keep a pointer to its
    // mail while new mails are put in front.
    std::deque<MailData> mails;

    // The shared record, read from the file (or made new, not yet written)
    // on the first call of the run; later calls return the same record.
    static PlayerData* Create();
    // Forgets the shared record, so the next Create reads the file again as
    // a new run would, and puts the reader settings back to their
    // defaults (tests).
    static void Reset();
    // Whether the record file exists.
    static bool HasePlayerData();
    // The format migration, run once at every start-up after Create (the
    // start-up scene's InitSystem.OldPlayerDataToNewPlayerData calls it):
    // an old-format record gets unLockLevel_new[0] from unlockLevel and its
    // level save the series 1. Then a level save that no game could have is
    // cleared (see IsLevelSaveValid), and the record is saved.
    static void OldPlayerDataToNewPlayerData();

    // When the record file is there but could not be read (no permission,
    // an I/O error, a folder in its place): why. Nothing is saved for the
    // rest of the run then, so the file stays as it was. Clear otherwise.
    static std::error_code ReadError();
    // Whether the player is still to be told of ReadError in this run: true
    // on the first call while it is set, false after.
    static bool TellReadErrorOnce();

    // Hands a snapshot of the whole record to the save writer
    // (tw::SaveWriter), which writes it off the main thread so that the file
    // is always either an earlier record or this one, whole; how that went
    // is logged. False when nothing is saved in this run (ReadError).
    bool Save() const;

    // Level n of series s may be played: n <= unLockLevel_new[s-1], or
    // DevelopMenu::OpenAllLevel. False for a series the record does not have.
    bool IsLevelPlayable(int series, int level) const;
    // A level end: clears the level save and, when `level` is the highest
    // unlocked level of `series`, unlocks the next one. True when it did.
    // Does not save.
    bool FinishLevel(int series, int level);
    // Adds `level` to chosenLevels unless it is there.
    void NoteChosenLevel(int level);
    // No level save: tempSeries = tempLevel = -1, tempLevelData = "".
    void ClearLevelSave();
    // Whether the level save is none (series and level -1) or names a
    // series of the game (1 to SeriesCount) and a level from 1. The level
    // need not be in the content: a save waits for its level to come back.
    bool IsLevelSaveValid() const;
    // Whether there is a level save whose level the content has
    // (PD::HasLevel), so that it can be continued now.
    bool CanContinueLevelSave() const;

    // Makes the record's text size, high contrast and reduced motion the
    // game's (tw::ReaderSettings). Create does it when it reads the record.
    void ApplyReaderSettings() const;

    // The record's file text: compact JSON, members in field order.
    std::string ToJson() const;
    // Reads a record's file text into `out`. False, with `problem` saying
    // what is wrong, when the text is no JSON object at all (empty, not
    // JSON, an array). Otherwise every member that can be read is read, a
    // missing one keeps its new-record value, and one that cannot be read
    // takes it too and is described in `unreadable` (when given), e.g.
    // `"music" is not true or false`. A mail whose key or type cannot be
    // read is left out (the inbox gives it again when it is due).
    static bool FromJson(std::string_view text, PlayerData& out, std::string& problem,
                         std::vector<std::string>* unreadable = nullptr);

    bool operator==(const PlayerData&) const = default;
};
