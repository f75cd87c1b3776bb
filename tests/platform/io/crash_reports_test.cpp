/*
 * Follows a crash report from the dying process to the next start. The fatal tests install the
 * handler in a child process, let it die of a signal and read the crash folder from the parent.
 * The tests of the next start plant report files by hand, then call NoticeNewReports, which logs
 * the new ones, and after it TakeNoticeForPlayer, which hands over the newest once. The fixture
 * points the data folder at a temporary one, where both the reports and the list of those already
 * told are kept.
 */
#include "platform/io/crash_reports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "support/case_names.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;
using namespace tw;
using testsupport::FolderEntries;
using testsupport::ReadFile;

namespace {

class CrashReportsTest : public testing::Test {
protected:
    void SetUp() override {
        data_ = testsupport::MakeTempDir("triword-crash");
        ASSERT_FALSE(data_.empty());
        Files::SetDataFolder(data_);
        // The pending notice is shared by the whole process; taking it here drops one that an
        // earlier test may have left.
        CrashReports::TakeNoticeForPlayer();
    }
    void TearDown() override {
        Log::Reset();
        fs::remove_all(data_);
    }

    fs::path Crash() const { return data_ / CrashReports::kFolder; }
    void WriteReport(const std::string& name) const {
        fs::create_directories(Crash());
        std::ofstream(Crash() / name) << "Triword crash report\n";
    }

    fs::path data_;
};

// --- the report of a fatal signal ---

struct FatalCase {
    const char* name;
    int number;
};

const FatalCase kFatalCases[] = {
    {"SIGSEGV", SIGSEGV}, {"SIGABRT", SIGABRT}, {"SIGBUS", SIGBUS}, {"SIGFPE", SIGFPE}, {"SIGILL", SIGILL},
};

class FatalSignalTest : public CrashReportsTest, public testing::WithParamInterface<FatalCase> {};

// More lines than the log keeps, then one error line.
constexpr int kLinesBefore = Log::kKeptLines + 3;

// The crash happens in a child process; the parent reads what it left.
TEST_P(FatalSignalTest, WritesTheReportThenEndsOfTheSameSignal) {
    const FatalCase& fatal = GetParam();
    EXPECT_EXIT(
        {
            Scene::SetBuilder([](const std::string&) { return true; });
            Scene::LoadNow("CrashTestScene");
            Log::SetEnabled(false);
            for (int i = 0; i < kLinesBefore; ++i) Log::Info("line " + std::to_string(i));
            Log::Error("the last line before the crash");
            CrashReports::Install("9.8.7");
            std::raise(fatal.number);
        },
        testing::KilledBySignal(fatal.number), "");

    const std::vector<std::string> reports = FolderEntries(Crash());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("crash-") && reports[0].ends_with(".txt")) << reports[0];
    const std::string report = ReadFile(Crash() / reports[0]);
    // Each part is searched for by itself, so their order is not checked. The child had switched
    // the log off before it wrote its lines, and they are expected in the report all the same.
    for (const std::string& part :
         {std::string("version: 9.8.7\n"), std::string("signal: ") + fatal.name + " (" + std::to_string(fatal.number) + ")\n",
          std::string("scene: CrashTestScene\n"), std::string("  [error] the last line before the crash\n"),
          "  [info] line " + std::to_string(kLinesBefore - 1) + "\n", std::string("\nbacktrace, innermost first:\n")})
        EXPECT_NE(report.find(part), std::string::npos) << "no \"" << part << "\" in\n" << report;
    // Only the kept lines, the error among them: the oldest are gone.
    const int oldestKept = kLinesBefore - (Log::kKeptLines - 1);
    EXPECT_EQ(report.find("  [info] line " + std::to_string(oldestKept - 1) + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  [info] line " + std::to_string(oldestKept) + "\n"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalTest, testing::ValuesIn(kFatalCases), testsupport::CaseName{});

// Recurses until the stack runs out (the depth is never reached).
int Deeper(volatile const char* above, size_t depth) {
    // Volatile accesses may not be dropped, so each call really needs its kilobyte of stack.
    volatile char frame[1024];
    frame[0] = *above;
    // Adding frame[0] after the call returns keeps the recursion from being turned into a loop,
    // which would never run out of stack.
    return depth == 0 ? frame[0] : Deeper(frame, depth - 1) + frame[0];
}

TEST_F(CrashReportsTest, AStackOverflowIsReportedFromTheHandlersOwnStack) {
    EXPECT_EXIT(
        {
            CrashReports::Install("9.8.7");
            const char start = 1;
            Deeper(&start, SIZE_MAX);
        },
        testing::KilledBySignal(SIGSEGV), "");
    const std::vector<std::string> reports = FolderEntries(Crash());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(ReadFile(Crash() / reports[0]).find("signal: SIGSEGV (11)\n"), std::string::npos);
}

TEST_F(CrashReportsTest, AFolderPathTooLongForTheHandlerTurnsReportsOffWithAnError) {
    // 5000 characters are more than Linux's usual path limit of 4096.
    Files::SetDataFolder(data_ / std::string(5000, 'd'));
    LogCapture log;
    EXPECT_FALSE(CrashReports::Install("1"));
    EXPECT_EQ(log.Count(LogLevel::Error, "crash reports are off"), 1);
}

// --- the start after a crash ---

TEST_F(CrashReportsTest, EachReportIsToldOnceAndThePlayerHearsOfTheNewest) {
    WriteReport("crash-20250101-100000-11.txt");
    WriteReport("crash-20250102-100000-12.txt");
    WriteReport("notes.txt");
    {
        LogCapture log;
        EXPECT_EQ(CrashReports::NoticeNewReports(), 2);
        EXPECT_EQ(log.Count(LogLevel::Info, "an earlier run crashed; its report is " +
                                                (Crash() / "crash-20250101-100000-11.txt").string()),
                  1);
        // The shorter text matches both reports: one line for each, and none for notes.txt.
        EXPECT_EQ(log.Count(LogLevel::Info, "an earlier run crashed"), 2);
    }
    EXPECT_EQ(CrashReports::TakeNoticeForPlayer(), Crash() / "crash-20250102-100000-12.txt");
    // Taking the notice clears it, so a second call gives an empty path.
    EXPECT_EQ(CrashReports::TakeNoticeForPlayer(), fs::path());

    LogCapture again;
    EXPECT_EQ(CrashReports::NoticeNewReports(), 0);
    EXPECT_EQ(again.Lines().size(), 0u);
    EXPECT_EQ(CrashReports::TakeNoticeForPlayer(), fs::path());
}

TEST_F(CrashReportsTest, AReportOlderByNameThanTheToldOnesIsStillTold) {
    WriteReport("crash-20250102-100000-12.txt");
    // Puts the first report on the list of told ones. A check that only looked for names later
    // than the last told one would then miss the report of 2024 below.
    CrashReports::NoticeNewReports();
    fs::remove(Crash() / "crash-20250102-100000-12.txt");
    // Written after the clock was set back.
    WriteReport("crash-20240101-100000-13.txt");
    EXPECT_EQ(CrashReports::NoticeNewReports(), 1);
    EXPECT_EQ(CrashReports::TakeNoticeForPlayer(), Crash() / "crash-20240101-100000-13.txt");
    // The name of the deleted report has left the list, so it does not grow with reports that are
    // gone.
    EXPECT_EQ(ReadFile(data_ / CrashReports::kNoticedList), "crash-20240101-100000-13.txt\n");
}

TEST_F(CrashReportsTest, NoCrashFolderTellsNothing) {
    LogCapture log;
    EXPECT_EQ(CrashReports::NoticeNewReports(), 0);
    EXPECT_EQ(CrashReports::TakeNoticeForPlayer(), fs::path());
    EXPECT_EQ(log.Lines().size(), 0u);
    // Looking for reports must not make the folder.
    EXPECT_FALSE(fs::exists(Crash()));
}

}  // namespace
