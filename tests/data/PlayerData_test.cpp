// The player record: first run, the old-format migration, the file form,
// broken record files, failed writes and the level save check.
#include "data/PlayerData.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/DevelopMenu.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;
using tw::LogCapture;
using tw::LogLevel;

namespace {

constexpr const char* kFresh =
    "{\"language\":\"TraditionalChinese\",\"music\":true,\"soundEffect\":true,\"unlockLevel\":1,"
    "\"unLockLevel_new\":[1,1],\"tempSeries\":-1,\"tempLevel\":-1,\"tempLevelData\":\"\","
    "\"completeStory\":[0,0],\"isShowAdsTip\":false,\"isSelectLanguage\":false,"
    "\"isShowBeginnerGuide\":false,\"isOldDataToNew\":true,\"mails\":[]}";
constexpr tw::LocalTime kNow = {2024, 5, 1, 12, 30, 5};
constexpr const char* kBrokenName = "PlayerData.broken-2024-05-01_12-30-05.json";

using testsupport::ReadFile;

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

using testsupport::FileSizeLimit;
using testsupport::FolderEntries;

class PlayerDataTest : public testing::Test {
protected:
    void SetUp() override {
        tw::Frame::Reset();
        PlayerData::Reset();
        data_ = testsupport::MakeTempDir("triword-record");
        ASSERT_FALSE(data_.empty());
        tw::Files::SetDataFolder(data_);
        savedContent_ = tw::Files::ContentFolder();
        tw::Files::SetContentFolder(fs::path(TRIWORD_TEST_DIR) / "fixtures/data/content");
        tw::Clock::SetFixed(kNow);
    }
    void TearDown() override {
        PlayerData::Reset();
        tw::Frame::Reset();
        tw::Clock::SetFixed(std::nullopt);
        tw::Files::SetContentFolder(savedContent_);
        fs::remove_all(data_);
    }
    void WriteRecord(std::string_view text) { WriteFile(RecordFile(), text); }
    fs::path RecordFile() const { return data_ / "Data/PlayerData.json"; }
    // The record after a start-up: read, then migrated and written.
    PlayerData* StartUp() {
        PlayerData* record = PlayerData::Create();
        PlayerData::OldPlayerDataToNewPlayerData();
        return record;
    }

    fs::path data_;

private:
    fs::path savedContent_;
};

TEST_F(PlayerDataTest, FirstRunMakesAFreshRecordThatTheMigrationWritesOnce) {
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(*record, PlayerData());
    EXPECT_FALSE(PlayerData::HasePlayerData());  // not written by Create
    PlayerData::OldPlayerDataToNewPlayerData();
    EXPECT_EQ(log.Count(LogLevel::Info, "沒有舊資料"), 1);
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    EXPECT_EQ(PlayerData::Create(), record);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerDataTest, AnOldFormatRecordIsConvertedAndRewritten) {
    WriteRecord(R"({"language":"English","music":false,"soundEffect":true,"unlockLevel":4,)"
                R"("tempSeries":-1,"tempLevel":3,"tempLevelData":",1_I_Look","isShowAdsTip":true})");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(log.Count(LogLevel::Info, "舊資料格式轉新資料格式"), 1);
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{4, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{0, 0}));
    EXPECT_EQ(record->tempSeries, 1);
    EXPECT_EQ(record->tempLevel, 3);
    EXPECT_EQ(record->tempLevelData, ",1_I_Look");
    EXPECT_TRUE(record->isOldDataToNew);
    EXPECT_FALSE(record->music);
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());
}

TEST_F(PlayerDataTest, AMigratedRecordIsOnlyWrittenAgain) {
    WriteRecord(R"({"isOldDataToNew":true,"unlockLevel":4,"unLockLevel_new":[2,1],"fromANewerGame":7})");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(log.Count(LogLevel::Info, "有舊資料 但什麼都不做"), 1);
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{2, 1}));
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());  // the unknown member is gone
}

TEST_F(PlayerDataTest, ArraysOfAGameWithFewerSeriesAreLengthenedLongerOnesKept) {
    WriteRecord(R"({"unLockLevel_new":[3],"completeStory":[5,1,9]})");
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{3, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{5, 1, 9}));
    PlayerData::Reset();
    WriteRecord(R"({"unLockLevel_new":[],"completeStory":[5]})");
    record = PlayerData::Create();
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{1, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{5, 0}));
}

TEST_F(PlayerDataTest, TheFileIsReadOnceARun) {
    WriteRecord(R"({"music":false})");
    PlayerData* record = PlayerData::Create();
    WriteRecord(R"({"music":true})");
    EXPECT_EQ(PlayerData::Create(), record);
    EXPECT_FALSE(record->music);
}

TEST_F(PlayerDataTest, TheFileFormIsCompactInFieldOrderAndReadsBack) {
    PlayerData record;
    record.language = "SimplifiedChinese";
    record.tempLevelData = ",1_I_Look_Bed";
    record.mails.push_back({"Level1TrueEndingTip", false, "2024/5/1 12:30:05", true, MailType::Ads});
    std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("completeStory":[0,0],"isShowAdsTip":false,)"), std::string::npos);
    EXPECT_TRUE(text.ends_with(R"("mails":[{"m_key":"Level1TrueEndingTip","m_isOpen":false,)"
                               R"("m_receivedTime":"2024/5/1 12:30:05","m_isWatchAds":true,"m_type":1}]})"));
    PlayerData read;
    std::string problem;
    ASSERT_TRUE(PlayerData::FromJson(text, read, problem)) << problem;
    EXPECT_EQ(read, record);
}

TEST_F(PlayerDataTest, AnUnknownLanguageReadsAsTraditionalChinese) {
    WriteRecord(R"({"language":"Klingon","music":false})");
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(record->language, "TraditionalChinese");
    EXPECT_FALSE(record->music);  // the rest of the record is used
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/PlayerData.json: language \"Klingon\""), 1);
    EXPECT_TRUE(fs::exists(RecordFile()));
}

struct BrokenCase {
    const char* name;
    std::string text;
    std::string problem;  // part of the reported problem
};

class BrokenRecordTest : public PlayerDataTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenRecordTest, IsKeptAsideReportedAndReplacedByAFreshRecord) {
    const BrokenCase& c = GetParam();
    WriteRecord(c.text);
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(*record, PlayerData());
    EXPECT_EQ(ReadFile(data_ / "Data" / kBrokenName), c.text);
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/PlayerData.json cannot be used"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, c.problem), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(log.Count(LogLevel::Error, kBrokenName), 1);

    PlayerData::OldPlayerDataToNewPlayerData();
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    EXPECT_EQ(ReadFile(data_ / "Data" / kBrokenName), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordTest,
    testing::Values(
        BrokenCase{"Empty", "", "it is empty"},
        BrokenCase{"Blank", " \r\n", "it is empty"},
        BrokenCase{"Truncated", R"({"language":"English","mus)", "it is not valid JSON: line 1, column"},
        BrokenCase{"Garbled", std::string("\0\xFF{x", 4), "it is not valid JSON"},
        BrokenCase{"NotAnObject", "[1,2]", "it is not a JSON object"},
        BrokenCase{"TextForABool", R"({"music":"yes"})", "member \"music\" is not true or false"},
        BrokenCase{"NumberForAText", R"({"language":1})", "member \"language\" is not a text"},
        BrokenCase{"FractionForAnInt", R"({"tempLevel":1.5})", "member \"tempLevel\" is not a whole number"},
        BrokenCase{"HugeInt", R"({"tempSeries":99999999999})", "member \"tempSeries\" is not a whole number"},
        BrokenCase{"TextInAnArray", R"({"unLockLevel_new":[1,"2"]})", "member \"unLockLevel_new[1]\""},
        BrokenCase{"ObjectForAnArray", R"({"completeStory":{}})", "member \"completeStory\" is not an array"},
        BrokenCase{"MailOfNoType", R"({"mails":[{"m_key":"a","m_type":7}]})",
                   "member \"mails[0].m_type\" is neither 0 (Normal) nor 1 (Ads)"},
        BrokenCase{"MailOfWrongField", R"({"mails":[{"m_isOpen":1}]})", "member \"mails[0].m_isOpen\""},
        BrokenCase{"MailNotAnObject", R"({"mails":["a"]})", "member \"mails[0]\" is not a mail object"}),
    testsupport::CaseName{});

TEST_F(PlayerDataTest, ABrokenRecordNeverOverwritesAnEarlierOne) {
    WriteRecord("first");
    PlayerData::Create();
    PlayerData::Reset();
    WriteRecord("second");  // the same second
    LogCapture log;
    PlayerData::Create();
    EXPECT_EQ(ReadFile(data_ / "Data" / kBrokenName), "first");
    EXPECT_EQ(ReadFile(data_ / "Data/PlayerData.broken-2024-05-01_12-30-05-2.json"), "second");
}

TEST_F(PlayerDataTest, AFailedWriteIsReportedAndKeepsTheOldRecord) {
    WriteRecord(kFresh);
    PlayerData* record = PlayerData::Create();
    record->music = false;
    LogCapture log;
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(record->Save());
    }
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    EXPECT_EQ(FolderEntries(data_ / "Data"), std::vector<std::string>{"PlayerData.json"});
    EXPECT_EQ(log.Count(LogLevel::Error, "the record is not saved"), 1);
    EXPECT_TRUE(record->Save());
    EXPECT_NE(ReadFile(RecordFile()), kFresh);
}

struct LevelSaveCase {
    const char* name;
    bool migrated;  // isOldDataToNew in the file
    int series, level;
    bool cleared;
    int keptSeries = -1, keptLevel = -1;
};

class LevelSaveTest : public PlayerDataTest, public testing::WithParamInterface<LevelSaveCase> {};

TEST_P(LevelSaveTest, IsJudgedAfterTheMigration) {
    const LevelSaveCase& c = GetParam();
    WriteRecord(std::string("{\"isOldDataToNew\":") + (c.migrated ? "true" : "false") +
                ",\"tempSeries\":" + std::to_string(c.series) + ",\"tempLevel\":" + std::to_string(c.level) +
                ",\"tempLevelData\":\",1_I_Look\"}");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(record->tempSeries, c.keptSeries);
    EXPECT_EQ(record->tempLevel, c.keptLevel);
    EXPECT_EQ(record->tempLevelData, c.cleared ? "" : ",1_I_Look");
    EXPECT_EQ(log.Count(LogLevel::Error, "the level save names series"), c.cleared ? 1 : 0);
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LevelSaveTest,
    testing::Values(LevelSaveCase{"OldSaveBecomesSeriesOne", false, -1, 3, false, 1, 3},
                    // level 8 is reached through the character choice, past the level page's six
                    LevelSaveCase{"LevelPastTheLevelPageButInTheContent", true, 1, 8, false, 1, 8},
                    LevelSaveCase{"NoSave", true, -1, -1, false},
                    LevelSaveCase{"NewSaveWithoutSeries", true, -1, 3, true},
                    LevelSaveCase{"SeriesBeyondTheGame", true, 3, 1, true},
                    LevelSaveCase{"LevelZero", true, 1, 0, true},
                    LevelSaveCase{"LevelNotInTheContent", true, 1, 4, true},
                    LevelSaveCase{"SeriesWithoutLevel", true, 2, -1, true},
                    LevelSaveCase{"OldSaveOfAMissingLevel", false, -1, 99, true}),
    testsupport::CaseName{});

TEST_F(PlayerDataTest, FinishingTheHighestUnlockedLevelUnlocksTheNext) {
    PlayerData record;
    record.unLockLevel_new = {2, 1};
    record.tempSeries = 1;
    record.tempLevel = 2;
    record.tempLevelData = ",a";
    EXPECT_TRUE(record.FinishLevel(1, 2));
    EXPECT_EQ(record.unLockLevel_new, (std::vector<int>{3, 1}));
    EXPECT_EQ(record.tempLevel, -1);
    EXPECT_EQ(record.tempSeries, -1);
    EXPECT_EQ(record.tempLevelData, "");
    EXPECT_FALSE(record.FinishLevel(1, 1));
    EXPECT_EQ(record.unLockLevel_new, (std::vector<int>{3, 1}));
    LogCapture log;
    EXPECT_FALSE(record.FinishLevel(5, 1));
    EXPECT_EQ(log.Count(LogLevel::Error, "series 5"), 1);
}

TEST_F(PlayerDataTest, ALevelIsPlayableUpToTheUnlockedOneOrWhenAllAreOpen) {
    PlayerData record;
    record.unLockLevel_new = {3, 1};
    EXPECT_TRUE(record.IsLevelPlayable(1, 3));
    EXPECT_FALSE(record.IsLevelPlayable(1, 4));
    EXPECT_FALSE(record.IsLevelPlayable(3, 1));
    DevelopMenu::OpenAllLevel = true;
    EXPECT_TRUE(record.IsLevelPlayable(1, 9));
    DevelopMenu::OpenAllLevel = false;
}

}  // namespace
