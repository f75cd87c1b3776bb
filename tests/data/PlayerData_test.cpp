// The player record: first run, the old-format migration, the file form,
// broken and odd record files, unreadable ones, failed writes, the save
// writer, leftovers of interrupted saves and the level save check.
#include "data/PlayerData.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "data/DevelopMenu.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/io/save_writer.h"
#include "platform/text/reader_settings.h"
#include "support/file_faults.h"
#include "support/fsync_faults.h"

namespace fs = std::filesystem;
using tw::LogCapture;
using tw::LogLevel;

namespace {

// The exact bytes the record's file holds after a first run. Tests compare it as text, so a change
// to a default value, the member order or the spacing has to be made here too. It has no
// "chosenLevels", since that member is written only once a level is in it. Other tests use it as a
// record that reads without errors.
constexpr const char* kFresh =
    "{\"language\":\"TraditionalChinese\",\"music\":true,\"soundEffect\":true,\"textSize\":0,"
    "\"highContrast\":false,\"reducedMotion\":false,\"unlockLevel\":1,"
    "\"unLockLevel_new\":[1,1],\"tempSeries\":-1,\"tempLevel\":-1,\"tempLevelData\":\"\","
    "\"completeStory\":[0,0],\"isShowAdsTip\":false,\"isSelectLanguage\":false,"
    "\"isShowBeginnerGuide\":false,\"isOldDataToNew\":true,\"mails\":[]}";
// The fixed time and the name below belong together: 2024, 5, 1, 12, 30, 5 becomes
// "2024-05-01_12-30-05", with one-digit parts padded to two. Change one and the checks on the kept
// copy fail.
constexpr tw::LocalTime kNow = {2024, 5, 1, 12, 30, 5};
constexpr const char* kBrokenName = "PlayerData.broken-2024-05-01_12-30-05.json";

using testsupport::ReadFile;

// Makes the parent folder first, because the test's folder starts out without "Data". Binary mode
// and the view's length let bytes such as "\r\n", a NUL or \xFF reach the file unchanged. The
// stream is a temporary that closes at the end of its statement, so the file is complete when the
// function returns.
void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

using testsupport::FileSizeLimit;
using testsupport::FolderEntries;

// Gives each test a data folder of its own, a fixed clock and known content. The record, the
// folders and the clock are process-wide state, so they are set before a test and put back after
// it. The parameterised suites below derive from this class to get the same start.
class PlayerDataTest : public testing::Test {
protected:
    void SetUp() override {
        tw::Frame::Reset();
        PlayerData::Reset();
        data_ = testsupport::MakeTempDir("triword-record");
        // Stops here if no folder could be made, so that an empty path is never set as the data
        // folder.
        ASSERT_FALSE(data_.empty());
        tw::Files::SetDataFolder(data_);
        // Must be read before the next line replaces it; TearDown puts this value back.
        savedContent_ = tw::Files::ContentFolder();
        tw::Files::SetContentFolder(fs::path(TRIWORD_TEST_DIR) / "fixtures/data/content");
        tw::Clock::SetFixed(kNow);
    }
    // Undoes SetUp for whichever test runs next in the process. Removing the folder also takes
    // away the broken-record copies a test caused.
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
        // The order matters: Create reads the file, and the migration then works on that same
        // record and writes it. The returned pointer therefore shows the migrated values, and it
        // stays the current record until Reset.
        PlayerData* record = PlayerData::Create();
        PlayerData::OldPlayerDataToNewPlayerData();
        return record;
    }

    fs::path data_;

private:
    fs::path savedContent_;
};

// With no file there, Create only makes the record in memory; the file first appears with the
// migration.
TEST_F(PlayerDataTest, FirstRunMakesAFreshRecordThatTheMigrationWritesOnce) {
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(*record, PlayerData());
    EXPECT_FALSE(PlayerData::HasePlayerData());  // not written by Create
    PlayerData::OldPlayerDataToNewPlayerData();
    EXPECT_EQ(log.Count(LogLevel::Info, "沒有舊資料"), 1);
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    // The migration changed the record in place: asking again gives the same object, so pointers
    // handed out earlier stay valid.
    EXPECT_EQ(PlayerData::Create(), record);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The file has neither "unLockLevel_new" nor "isOldDataToNew", so the migration converts it and
// sets the flag that keeps a later run from converting it again.
TEST_F(PlayerDataTest, AnOldFormatRecordIsConvertedAndRewritten) {
    WriteRecord(R"({"language":"English","music":false,"soundEffect":true,"unlockLevel":4,)"
                R"("tempSeries":-1,"tempLevel":3,"tempLevelData":",1_I_Look","isShowAdsTip":true})");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(log.Count(LogLevel::Info, "舊資料格式轉新資料格式"), 1);
    // The single unlockLevel becomes the entry of series 1: 4 gives {4, 1}, with series 2 at its
    // starting value of 1.
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{4, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{0, 0}));
    // The old save names level 3 but has -1 for its series; the migration makes that series 1 and
    // keeps the level and its data.
    EXPECT_EQ(record->tempSeries, 1);
    EXPECT_EQ(record->tempLevel, 3);
    EXPECT_EQ(record->tempLevelData, ",1_I_Look");
    EXPECT_TRUE(record->isOldDataToNew);
    EXPECT_FALSE(record->music);
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());
}

// The text of a record file and the reader settings expected from it. An empty read means the
// default settings, which are what a record without these members must give.
struct ReaderCase {
    const char* name;
    std::string record;
    tw::ReaderSettings read;
};

// GoogleTest finds this by the parameter's type and prints the case's name in its messages instead
// of the raw bytes of the struct. It has to stay in the namespace of that type.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class ReaderRecordTest : public PlayerDataTest, public testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderRecordTest, TheRecordsReaderSettingsAreTheGamesFromItsFirstRead) {
    // These values differ from the defaults on purpose. If the settings started at their defaults,
    // the case "FromBeforeTheSettings" would pass even if Create never set them.
    tw::ReaderSettings::Set({tw::TextSize::Large, true, true});  // what Create must replace
    WriteRecord(GetParam().record);
    const PlayerData& record = *PlayerData::Create();
    EXPECT_EQ(tw::ReaderSettings::Current(), GetParam().read);
    EXPECT_EQ(static_cast<tw::TextSize>(record.textSize), GetParam().read.textSize);
    EXPECT_EQ(record.highContrast, GetParam().read.highContrast);
    EXPECT_EQ(record.reducedMotion, GetParam().read.reducedMotion);
}

// The last case shows that members are judged one by one: size 9 falls back to Normal, while the
// high contrast in the same record is still used.
INSTANTIATE_TEST_SUITE_P(
    Records, ReaderRecordTest,
    testing::Values(ReaderCase{"FromBeforeTheSettings", R"({"language":"English","music":false})", {}},
                    ReaderCase{"AllSet", R"({"textSize":2,"highContrast":true,"reducedMotion":true})",
                               {tw::TextSize::Largest, true, true}},
                    ReaderCase{"SomeSet", R"({"textSize":1,"reducedMotion":true})",
                               {tw::TextSize::Large, false, true}},
                    ReaderCase{"AnOddSizeAmongThem", R"({"textSize":9,"highContrast":true})",
                               {tw::TextSize::Normal, true, false}}),
    testsupport::CaseName{});

// The flag alone decides here: unlockLevel is 4, yet {2, 1} stays as it is, where a conversion
// would have made it {4, 1}.
TEST_F(PlayerDataTest, AMigratedRecordIsOnlyWrittenAgain) {
    WriteRecord(R"({"isOldDataToNew":true,"unlockLevel":4,"unLockLevel_new":[2,1],"fromANewerGame":7})");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(log.Count(LogLevel::Info, "有舊資料 但什麼都不做"), 1);
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{2, 1}));
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());  // the unknown member is gone
}

// Missing entries are filled with the starting value of their array: 1 for unlocked levels, so [3]
// becomes {3, 1}, and 0 for stories, so [5] becomes {5, 0}. An array longer than this game needs
// keeps its extra entries.
TEST_F(PlayerDataTest, ArraysOfAGameWithFewerSeriesAreLengthenedLongerOnesKept) {
    WriteRecord(R"({"unLockLevel_new":[3],"completeStory":[5,1,9]})");
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{3, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{5, 1, 9}));
    // Without this, the next Create would return the record already read and ignore the new file.
    PlayerData::Reset();
    WriteRecord(R"({"unLockLevel_new":[],"completeStory":[5]})");
    record = PlayerData::Create();
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{1, 1}));
    EXPECT_EQ(record->completeStory, (std::vector<int>{5, 0}));
}

// The file changes to true after the first read, but the second Create returns the same record,
// still false. Only Reset makes the file count again.
TEST_F(PlayerDataTest, TheFileIsReadOnceARun) {
    WriteRecord(R"({"music":false})");
    PlayerData* record = PlayerData::Create();
    WriteRecord(R"({"music":true})");
    EXPECT_EQ(PlayerData::Create(), record);
    EXPECT_FALSE(record->music);
}

// The searched pieces contain no spaces and span neighbouring members, so they check spacing and
// order together: "isShowAdsTip" directly after "completeStory" while no level was chosen, and
// "mails" last. The mail type is written as its number, 1 for Ads.
TEST_F(PlayerDataTest, TheFileFormIsCompactInFieldOrderAndReadsBack) {
    PlayerData record;
    record.language = "SimplifiedChinese";
    record.tempLevelData = ",1_I_Look_Bed";
    record.mails.push_back({"Level1TrueEndingTip", false, "2024/5/1 12:30:05", true, MailType::Ads});
    std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("completeStory":[0,0],"isShowAdsTip":false,)"), std::string::npos);
    EXPECT_TRUE(text.ends_with(R"("mails":[{"m_key":"Level1TrueEndingTip","m_isOpen":false,)"
                               R"("m_receivedTime":"2024/5/1 12:30:05","m_isWatchAds":true,"m_type":1}]})"));
    // Starts as a default record, so the comparison below fails for any changed member that was
    // not written or not read back.
    PlayerData read;
    std::string problem;
    ASSERT_TRUE(PlayerData::FromJson(text, read, problem)) << problem;
    EXPECT_EQ(read, record);
}

// The levels the hall's choice led to: kept once each, lowest first; the
// file has them only once there are any, so older records read and write
// as they did.
TEST_F(PlayerDataTest, ChosenLevelsAreKeptOnceInOrderAndWrittenOnlyWhenThere) {
    PlayerData record;
    EXPECT_EQ(record.ToJson().find("chosenLevels"), std::string::npos);
    // The 9 comes twice and the 7 after it, so both the removal of duplicates and the sorting are
    // needed to get {7, 9, 10}.
    for (int level : {9, 7, 9, 10}) record.NoteChosenLevel(level);
    EXPECT_EQ(record.chosenLevels, (std::vector<int>{7, 9, 10}));
    const std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("completeStory":[0,0],"chosenLevels":[7,9,10],"isShowAdsTip")"), std::string::npos);
    PlayerData read;
    std::string problem;
    ASSERT_TRUE(PlayerData::FromJson(text, read, problem)) << problem;
    EXPECT_EQ(read.chosenLevels, record.chosenLevels);
    // Reads into the record that still holds {7, 9, 10}. A file without the member must leave the
    // list empty and not keep what the target had before.
    ASSERT_TRUE(PlayerData::FromJson(kFresh, read, problem)) << problem;
    EXPECT_TRUE(read.chosenLevels.empty());
}

TEST_F(PlayerDataTest, AnUnknownLanguageReadsAsTraditionalChinese) {
    WriteRecord(R"({"language":"Klingon","music":false})");
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(record->language, "TraditionalChinese");
    EXPECT_FALSE(record->music);  // the rest of the record is used
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/PlayerData.json: language \"Klingon\""), 1);
    // An unknown language costs only that member. The record does not count as broken, so its file
    // stays in place.
    EXPECT_TRUE(fs::exists(RecordFile()));
}

// A file that cannot be used as a whole. The text is a std::string because one case holds a NUL
// byte, at which a plain C string would end.
struct BrokenCase {
    const char* name;
    std::string text;
    std::string problem;  // part of the reported problem
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenRecordTest : public PlayerDataTest, public testing::WithParamInterface<BrokenCase> {};

// Checks the kept copy twice: right after Create, which must have made it before anything new is
// written, and again after the migration has written the fresh record.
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

// "Garbled" gives its length, 4, because the literal starts with a NUL and would otherwise read as
// empty. In "BrokenByteOutsideAText" the \xFF stands between JSON tokens, so the whole file fails
// to parse; inside a text such a byte costs only its member, as the odd-member cases show.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordTest,
    testing::Values(BrokenCase{"Empty", "", "it is empty"}, BrokenCase{"Blank", " \r\n", "it is empty"},
                    BrokenCase{"Truncated", R"({"language":"English","mus)", "it is not valid JSON: line 1, column"},
                    BrokenCase{"Garbled", std::string("\0\xFF{x", 4), "it is not valid JSON"},
                    BrokenCase{"BrokenByteOutsideAText", "{\"music\":\xFFtrue}", "it is not valid JSON"},
                    BrokenCase{"NotAnObject", "[1,2]", "it is not a JSON object"}),
    testsupport::CaseName{});

// A record that has come far: settings, progress, a level save, two mails.
PlayerData RecordThatCameFar() {
    // The values differ from those of a fresh record, so a member that falls back to its default
    // shows up in a comparison. The order of the mails matters as well: the odd-member cases
    // change the first match in the text, which for mail members is mails[0].
    PlayerData record;
    record.language = "English";
    record.music = false;
    record.soundEffect = false;
    record.textSize = 2;
    record.highContrast = record.reducedMotion = true;
    record.unlockLevel = 4;
    record.unLockLevel_new = {3, 1};
    record.tempSeries = 1;
    record.tempLevel = 3;
    record.tempLevelData = ",1_I_Look";
    record.completeStory = {5, 0};
    // With isOldDataToNew set, the migration only writes the record. Otherwise it would turn
    // unlockLevel 4 into {4, 1} and the {3, 1} above would be lost.
    record.isShowAdsTip = record.isSelectLanguage = record.isShowBeginnerGuide = record.isOldDataToNew = true;
    record.mails.push_back({"Level1TrueEndingTip", true, "2024/5/1 12:30:05", true, MailType::Ads});
    record.mails.push_back({"Welcome", false, "2024/4/1 9:00:00", false, MailType::Normal});
    return record;
}

// One member of that record's file changed; the rest must survive.
struct OddMemberCase {
    const char* name;
    std::string from, to;            // the change in the file text (the first place)
    void (*expect)(PlayerData&);     // what the record reads as, from the record that came far
    std::string named;               // part of the error line; empty when the member reads as it is
};

void PrintTo(const OddMemberCase& c, std::ostream* out) { *out << c.name; }

class OddMemberTest : public PlayerDataTest, public testing::WithParamInterface<OddMemberCase> {};

// Edits the good record's text, applies the same change to an expected copy, and compares whole
// records, once after reading and once, as file text, after the migration's write.
TEST_P(OddMemberTest, TakesItsDefaultAndTheRestIsKept) {
    const OddMemberCase& c = GetParam();
    std::string text = RecordThatCameFar().ToJson();
    size_t at = text.find(c.from);
    // Must be fatal: replacing at npos would throw, and a case whose text no longer occurs in the
    // file would test nothing.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    PlayerData expected = RecordThatCameFar();
    c.expect(expected);
    WriteRecord(text);

    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_EQ(*record, expected);
    bool odd = !c.named.empty();
    // One line in total, whatever was odd, and none when the changed member still reads as valid.
    EXPECT_EQ(log.Count(LogLevel::Error), odd ? 1 : 0);
    if (odd) {
        EXPECT_EQ(log.Count(LogLevel::Error, "Data/PlayerData.json: members that cannot be read take their "
                                              "new-record values and the rest is used: " + c.named),
                  1)
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("the file as it was is kept as Data/") + kBrokenName), 1);
    }
    // The copy holds the edited text byte for byte, so the value that could not be read is not
    // lost once the record is rewritten. Empty text stands for no copy.
    EXPECT_EQ(ReadFile(data_ / "Data" / kBrokenName), odd ? text : "");
    EXPECT_EQ(ReadFile(RecordFile()), text);  // in place until the record is written back

    PlayerData::OldPlayerDataToNewPlayerData();
    // The rewritten file holds the default in place of the odd value, so the next run finds
    // nothing odd in it.
    EXPECT_EQ(ReadFile(RecordFile()), expected.ToJson());
}

// 4.0 reads as 4, but 4.5 does not, nor does 2147483648, one above the largest int. A mail is
// dropped if its key or type is unusable, yet kept with a default if only m_isOpen is wrong. The
// literal "12\xFF" "30:05" is split because the escape would otherwise swallow the digits after
// it. The bytes EF BF BD are valid UTF-8 for U+FFFD and must not be taken for broken ones.
INSTANTIATE_TEST_SUITE_P(
    Records, OddMemberTest,
    testing::Values(
        OddMemberCase{"NullForABool", "\"music\":false", "\"music\":null", [](PlayerData& r) { r.music = true; },
                      "\"music\" is not true or false"},
        OddMemberCase{"NumberForABool", "\"music\":false", "\"music\":1", [](PlayerData& r) { r.music = true; },
                      "\"music\" is not true or false"},
        OddMemberCase{"TextForABool", "\"isShowAdsTip\":true", "\"isShowAdsTip\":\"yes\"",
                      [](PlayerData& r) { r.isShowAdsTip = false; }, "\"isShowAdsTip\" is not true or false"},
        OddMemberCase{"TextSizeBeyondTheSteps", "\"textSize\":2", "\"textSize\":3",
                      [](PlayerData& r) { r.textSize = 0; },
                      "\"textSize\" is not 0 (Normal), 1 (Large) or 2 (Largest)"},
        OddMemberCase{"NegativeTextSize", "\"textSize\":2", "\"textSize\":-1", [](PlayerData& r) { r.textSize = 0; },
                      "\"textSize\" is not 0 (Normal)"},
        OddMemberCase{"TextForATextSize", "\"textSize\":2", "\"textSize\":\"Largest\"",
                      [](PlayerData& r) { r.textSize = 0; }, "\"textSize\" is not a whole number"},
        OddMemberCase{"NumberForHighContrast", "\"highContrast\":true", "\"highContrast\":1",
                      [](PlayerData& r) { r.highContrast = false; }, "\"highContrast\" is not true or false"},
        OddMemberCase{"NullForReducedMotion", "\"reducedMotion\":true", "\"reducedMotion\":null",
                      [](PlayerData& r) { r.reducedMotion = false; }, "\"reducedMotion\" is not true or false"},
        OddMemberCase{"NumberForAText", "\"language\":\"English\"", "\"language\":1",
                      [](PlayerData& r) { r.language = "TraditionalChinese"; }, "\"language\" is not a text"},
        OddMemberCase{"WholeNumberWithAPoint", "\"unlockLevel\":4", "\"unlockLevel\":4.0", [](PlayerData&) {}, ""},
        OddMemberCase{"Fraction", "\"unlockLevel\":4", "\"unlockLevel\":4.5", [](PlayerData& r) { r.unlockLevel = 1; },
                      "\"unlockLevel\" is not a whole number of the game's range"},
        OddMemberCase{"AboveTheIntRange", "\"unlockLevel\":4", "\"unlockLevel\":2147483648",
                      [](PlayerData& r) { r.unlockLevel = 1; }, "\"unlockLevel\" is not a whole number"},
        OddMemberCase{"TextInAnArray", "\"unLockLevel_new\":[3,1]", "\"unLockLevel_new\":[\"3\",1]",
                      [](PlayerData& r) { r.unLockLevel_new = {1, 1}; },
                      "\"unLockLevel_new[0]\" is not a whole number"},
        OddMemberCase{"ObjectForAnArray", "\"completeStory\":[5,0]", "\"completeStory\":{}",
                      [](PlayerData& r) { r.completeStory = {0, 0}; },
                      "\"completeStory\" is not an array of whole numbers"},
        OddMemberCase{"MailOfNoType", "\"m_type\":1", "\"m_type\":7", [](PlayerData& r) { r.mails.pop_front(); },
                      "\"mails[0].m_type\" is neither 0 (Normal) nor 1 (Ads), so the mail is left out"},
        OddMemberCase{"MailWithoutAKey", "\"m_key\":\"Level1TrueEndingTip\"", "\"m_key\":false",
                      [](PlayerData& r) { r.mails.pop_front(); },
                      "\"mails[0].m_key\" is not a text, so the mail is left out"},
        OddMemberCase{"MailOfAWrongField", "\"m_isOpen\":true", "\"m_isOpen\":1",
                      [](PlayerData& r) { r.mails[0].m_isOpen = false; }, "\"mails[0].m_isOpen\" is not true or false"},
        OddMemberCase{"MailNotAnObject",
                      R"({"m_key":"Level1TrueEndingTip","m_isOpen":true,"m_receivedTime":"2024/5/1 12:30:05",)"
                      R"("m_isWatchAds":true,"m_type":1})",
                      "\"a\"", [](PlayerData& r) { r.mails.pop_front(); },
                      "\"mails[0]\" is not a mail object, so it is left out"},
        OddMemberCase{"BrokenUtf8InAText", "12:30:05", "12\xFF" "30:05",
                      [](PlayerData& r) { r.mails[0].m_receivedTime = ""; },
                      "\"mails[0].m_receivedTime\" holds bytes that are not UTF-8"},
        OddMemberCase{"BrokenUtf8InTheLevelSave", ",1_I_Look", ",1_I_\xC3ook",
                      [](PlayerData& r) { r.tempLevelData = ""; }, "\"tempLevelData\" holds bytes that are not UTF-8"},
        OddMemberCase{"BrokenUtf8InAMembersName", "\"soundEffect\":false", "\"sound\xFF\":false",
                      [](PlayerData& r) { r.soundEffect = true; },
                      "bytes that are not UTF-8 stand in a member's name or in a member the game does not know"},
        OddMemberCase{"ReplacementCharacterIsAText", "12:30:05", "12:30:05 \xEF\xBF\xBD",
                      [](PlayerData& r) { r.mails[0].m_receivedTime += " \xEF\xBF\xBD"; }, ""}),
    [](const testing::TestParamInfo<OddMemberCase>& info) { return std::string(info.param.name); });

// Members that are merely absent, such as "language" here, are not reported. In an array only the
// bad entry is replaced, so [4,"x"] gives {4, 1}.
TEST_F(PlayerDataTest, EveryOddMemberIsNamedInOneLine) {
    WriteRecord(R"({"music":null,"unLockLevel_new":[4,"x"],"tempSeries":1,"tempLevel":2,"mails":[7]})");
    LogCapture log;
    PlayerData* record = PlayerData::Create();
    EXPECT_TRUE(record->music);
    EXPECT_EQ(record->unLockLevel_new, (std::vector<int>{4, 1}));
    EXPECT_EQ(record->tempLevel, 2);
    EXPECT_TRUE(record->mails.empty());
    // Fatal, because the message below takes the first log line, which has to exist.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"music\" is not true or false; \"unLockLevel_new[1]\" is not a whole "
                                         "number of the game's range; \"mails[0]\" is not a mail object"),
              1)
        << log.Lines()[0].text;
}

// The clock stands still, so both broken files ask for the same name. The second gets "-2" before
// the extension and the first copy stays untouched. Reset is needed in between, or the second file
// would not be read.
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
        // The record is far longer than 16 bytes, so the write breaks off. The limit ends with
        // this block, which lets the later Save succeed.
        FileSizeLimit limit(16);
        record->Save();
    }
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    // The failed save must also clear away its unfinished temporary file; only the old record
    // remains in the folder.
    EXPECT_EQ(FolderEntries(data_ / "Data"), std::vector<std::string>{"PlayerData.json"});
    EXPECT_EQ(log.Count(LogLevel::Error, "the record is not saved"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(record->Save());
    EXPECT_NE(ReadFile(RecordFile()), kFresh);
}

// The rename went through, only the folder could not be flushed: the record
// is saved, and the log says so.
TEST_F(PlayerDataTest, ARecordWhoseFolderCannotBeFlushedIsReportedAsSaved) {
    WriteRecord(kFresh);
    PlayerData* record = PlayerData::Create();
    record->music = false;
    LogCapture log;
    {
        // Fails only inside this block. Save must still return true, since the new record is
        // already in place under its name.
        testsupport::FolderFlushFailure failure;
        EXPECT_TRUE(record->Save());
    }
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "PlayerData: the record is saved, but its folder could not be flushed"), 1)
        << log.Lines()[0].text;
    // A message that the record is not saved would be wrong here, as the file already has the new
    // content.
    EXPECT_EQ(log.Count(LogLevel::Error, "not saved"), 0);
}

// The steps are ordered so that the result does not depend on timing: the gate holds the writer's
// flush, the test waits until it is held, changes the record, and only then lets the write go on.
TEST_F(PlayerDataTest, SavingHandsASnapshotToTheWriterAndNeverWaitsForTheDisk) {
    WriteRecord(kFresh);
    PlayerData* record = PlayerData::Create();
    tw::SaveWriter::Start();
    // Has to be in place before Save, or the writer could finish before the old file is checked.
    testsupport::FsyncGate slowDisk;
    record->music = false;
    ASSERT_TRUE(record->Save());
    ASSERT_TRUE(slowDisk.WaitUntilHeld());
    // Taken before the next change, so it is the text the writer was given: music off, soundEffect
    // still on.
    std::string handed = record->ToJson();
    record->soundEffect = false;  // the snapshot is taken: later changes wait for the next save
    // Save has returned, but while the flush is held the file still has its old content: the new
    // record takes its place only after the flush.
    EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    // Opened before Stop, because the check that follows relies on the pending write being
    // finished once Stop returns.
    slowDisk.Open();
    tw::SaveWriter::Stop();
    EXPECT_EQ(ReadFile(RecordFile()), handed);
}

// Leftovers of a save that a kill cut short go at the first read of a run.
TEST_F(PlayerDataTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStartUp) {
    WriteRecord(kFresh);
    // One leftover is a complete record and the other is cut short. Both are removed and neither
    // is read: the file under the proper name is the one that counts.
    WriteFile(data_ / "Data/PlayerData.json.tmp-Ab12Cd", kFresh);
    WriteFile(data_ / "Data/PlayerData.json.tmp-x9Y8z7", "{\"langu");
    LogCapture log;
    StartUp();
    EXPECT_EQ(FolderEntries(data_ / "Data"), std::vector<std::string>{"PlayerData.json"});
    EXPECT_EQ(log.Count(LogLevel::Info, "removed 2 temporary file(s) that an interrupted save left"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A way to put something unreadable at the record's path, and the error that reading it must
// report.
struct UnreadableCase {
    const char* name;
    void (*make)(const fs::path& record);
    std::errc why;
    bool permissionsChecked = false;  // even for root, who otherwise reads any file
};

// While it lives, files are opened with the permissions of "nobody", also
// when the test runs as root (Linux's file-system user id).
class OpenedAsNobody {
public:
    OpenedAsNobody() : root_(geteuid() == 0) {
        // On Linux this changes only the calling thread's file checks and takes away root's right
        // to pass over permissions. The effective user id stays root, which is what allows the
        // destructor to switch back. For other users nothing is switched; a file without
        // permission bits already refuses them.
        if (root_) setfsuid(65534);
    }
    ~OpenedAsNobody() {
        if (root_) setfsuid(0);
    }

private:
    bool root_;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableRecordTest : public PlayerDataTest, public testing::WithParamInterface<UnreadableCase> {};

// A passing error must not cost the player the record: it stays as it is,
// nothing is saved in this run, and the player is told once.
TEST_P(UnreadableRecordTest, IsLeftAsItIsAndNothingIsSavedThisRun) {
    const UnreadableCase& c = GetParam();
    c.make(RecordFile());
    auto before = FolderEntries(data_ / "Data");
    LogCapture log;
    PlayerData* record;
    {
        // Optional, so that only the permission case switches users, and limited to this block so
        // that the checks and the cleanup run with the test's own rights.
        std::optional<OpenedAsNobody> nobody;
        if (c.permissionsChecked) nobody.emplace();
        record = StartUp();
    }
    EXPECT_EQ(PlayerData::ReadError(), c.why) << PlayerData::ReadError().message();
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/PlayerData.json is there but cannot be read"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "nothing is saved in this run"), 1);
    record->music = false;
    EXPECT_FALSE(record->Save());
    EXPECT_EQ(FolderEntries(data_ / "Data"), before);
    // The first call says that the player is to be told and uses that up, so the second returns
    // false.
    EXPECT_TRUE(PlayerData::TellReadErrorOnce());
    EXPECT_FALSE(PlayerData::TellReadErrorOnce());
    // Gives the rights back so that the content can be read and compared. In the folder case there
    // is no file to compare, hence the test for a regular file.
    fs::permissions(RecordFile(), fs::perms::owner_all);
    if (fs::is_regular_file(RecordFile())) {
        EXPECT_EQ(ReadFile(RecordFile()), kFresh);
    }

    PlayerData::Reset();  // the next run reads it again
    // Reset drops the read error too, so a new run starts with nothing to tell.
    EXPECT_FALSE(PlayerData::TellReadErrorOnce());
}

// The folder case creates a folder below the record's path, which makes that path itself a folder.
// The permission case has to write the file first and take the rights away afterwards.
INSTANTIATE_TEST_SUITE_P(
    Records, UnreadableRecordTest,
    testing::Values(UnreadableCase{"AFolderInItsPlace",
                                   [](const fs::path& record) { fs::create_directories(record / "inside"); },
                                   std::errc::is_a_directory},
                    UnreadableCase{"NoPermission",
                                   [](const fs::path& record) {
                                       WriteFile(record, kFresh);
                                       fs::permissions(record, fs::perms::none);
                                   },
                                   std::errc::permission_denied, true}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The counterpart to the unreadable records: without a read error there is nothing to tell and
// saving is not blocked.
TEST_F(PlayerDataTest, ARecordThatCanBeReadSavesAsUsual) {
    WriteRecord(kFresh);
    StartUp();
    EXPECT_FALSE(PlayerData::ReadError());
    EXPECT_FALSE(PlayerData::TellReadErrorOnce());
    EXPECT_TRUE(PlayerData::Create()->Save());
}

// The first values go into the file; the kept ones are expected after StartUp. They default to -1,
// the value for no save, so cases whose save is cleared leave them out.
struct LevelSaveCase {
    const char* name;
    bool migrated;  // isOldDataToNew in the file
    int series, level;
    bool cleared;
    int keptSeries = -1, keptLevel = -1;
    bool continuable = false;  // the content has its level
};

void PrintTo(const LevelSaveCase& c, std::ostream* out) { *out << c.name; }

class LevelSaveTest : public PlayerDataTest, public testing::WithParamInterface<LevelSaveCase> {};

TEST_P(LevelSaveTest, IsJudgedAfterTheMigration) {
    const LevelSaveCase& c = GetParam();
    // The level data is written in each case, even without a save, so that clearing it can be told
    // apart from its never having been there.
    WriteRecord(std::string("{\"isOldDataToNew\":") + (c.migrated ? "true" : "false") +
                ",\"tempSeries\":" + std::to_string(c.series) + ",\"tempLevel\":" + std::to_string(c.level) +
                ",\"tempLevelData\":\",1_I_Look\"}");
    LogCapture log;
    PlayerData* record = StartUp();
    EXPECT_EQ(record->tempSeries, c.keptSeries);
    EXPECT_EQ(record->tempLevel, c.keptLevel);
    EXPECT_EQ(record->tempLevelData, c.cleared ? "" : ",1_I_Look");
    EXPECT_EQ(log.Count(LogLevel::Error, "the level save names series"), c.cleared ? 1 : 0);
    EXPECT_EQ(record->CanContinueLevelSave(), c.continuable);
    // A save waits when it names a valid level that the content lacks: series 1, level 4 is kept
    // and logged as information. Without a save keptLevel is -1, and neither message is expected.
    bool waiting = !c.cleared && !c.continuable && c.keptLevel != -1;
    EXPECT_EQ(log.Count(LogLevel::Info, "is kept; the content has no such level"), waiting ? 1 : 0);
    EXPECT_EQ(ReadFile(RecordFile()), record->ToJson());
}

// The first and fourth cases show why the order matters. Series -1 with level 3 is completed to
// series 1 in an old record, but cleared in a migrated one; judged before the migration, the old
// save would be lost. Series 3 is beyond the two series, level 0 is below the first level, and a
// series without a level is no usable save.
INSTANTIATE_TEST_SUITE_P(
    Saves, LevelSaveTest,
    testing::Values(LevelSaveCase{"OldSaveBecomesSeriesOne", false, -1, 3, false, 1, 3, true},
                    // level 8 is reached through the character choice, past the level page's six
                    LevelSaveCase{"LevelPastTheLevelPageButInTheContent", true, 1, 8, false, 1, 8, true},
                    LevelSaveCase{"NoSave", true, -1, -1, false},
                    LevelSaveCase{"NewSaveWithoutSeries", true, -1, 3, true},
                    LevelSaveCase{"SeriesBeyondTheGame", true, 3, 1, true},
                    LevelSaveCase{"LevelZero", true, 1, 0, true},
                    // a partial install, an older content folder: the save waits for its level
                    LevelSaveCase{"LevelNotInTheContent", true, 1, 4, false, 1, 4},
                    LevelSaveCase{"SeriesWithoutLevel", true, 2, -1, true},
                    LevelSaveCase{"OldSaveOfALevelNotInTheContent", false, -1, 99, false, 1, 99}),
    testsupport::CaseName{});

TEST_F(PlayerDataTest, ASaveOfALevelTheContentLacksCanBeContinuedOnceItHasIt) {
    WriteRecord(R"({"isOldDataToNew":true,"tempSeries":1,"tempLevel":4,"tempLevelData":",1_I_Look"})");
    PlayerData* record = StartUp();
    EXPECT_FALSE(record->CanContinueLevelSave());
    // Starts a second run on the file the first one wrote, so the save has to survive being
    // written back while its level was missing.
    PlayerData::Reset();
    tw::Files::SetContentFolder(fs::path(TRIWORD_TEST_DIR) / "fixtures/home/levels");  // it has level 4
    record = StartUp();
    EXPECT_TRUE(record->CanContinueLevelSave());
    EXPECT_EQ(record->tempLevelData, ",1_I_Look");
}

TEST_F(PlayerDataTest, FinishingTheHighestUnlockedLevelUnlocksTheNext) {
    PlayerData record;
    record.unLockLevel_new = {2, 1};
    record.tempSeries = 1;
    record.tempLevel = 2;
    record.tempLevelData = ",a";
    // Series and levels count from 1. Level 2 equals the unlocked level of series 1, so that entry
    // goes to 3 and the call returns true. The level save is cleared along with it.
    EXPECT_TRUE(record.FinishLevel(1, 2));
    EXPECT_EQ(record.unLockLevel_new, (std::vector<int>{3, 1}));
    EXPECT_EQ(record.tempLevel, -1);
    EXPECT_EQ(record.tempSeries, -1);
    EXPECT_EQ(record.tempLevelData, "");
    // Level 1 lies below the unlocked 3, so finishing it again unlocks nothing.
    EXPECT_FALSE(record.FinishLevel(1, 1));
    EXPECT_EQ(record.unLockLevel_new, (std::vector<int>{3, 1}));
    LogCapture log;
    // There is no entry for series 5; the call reports it and returns false.
    EXPECT_FALSE(record.FinishLevel(5, 1));
    EXPECT_EQ(log.Count(LogLevel::Error, "series 5"), 1);
}

// Level 3 is still playable when 3 is unlocked, level 4 is not, and series 3 has no entry in an
// array of two, so it is refused.
TEST_F(PlayerDataTest, ALevelIsPlayableUpToTheUnlockedOneOrWhenAllAreOpen) {
    PlayerData record;
    record.unLockLevel_new = {3, 1};
    EXPECT_TRUE(record.IsLevelPlayable(1, 3));
    EXPECT_FALSE(record.IsLevelPlayable(1, 4));
    EXPECT_FALSE(record.IsLevelPlayable(3, 1));
    DevelopMenu::OpenAllLevel = true;
    EXPECT_TRUE(record.IsLevelPlayable(1, 9));
    // The switch is global and the fixture does not reset it, so it must be turned off here or
    // later tests would find the levels open. The check before it does not end the test on
    // failure, so this line is still reached.
    DevelopMenu::OpenAllLevel = false;
}

}  // namespace
