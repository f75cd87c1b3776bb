// The save writer: the main thread hands over bytes and goes on; one thread
// writes the newest bytes of each file; waiting for it is bounded. A closed
// fsync gate stands for a slow disk.
#include "platform/io/save_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "support/file_faults.h"
#include "support/fsync_faults.h"

namespace fs = std::filesystem;
using namespace tw;
using namespace std::chrono_literals;

namespace {

using testsupport::ReadFile;

// Each test has its own data folder and starts the writer's thread itself if it needs one. The
// thread belongs to the process, not to the fixture, so it must be stopped before the next test.
class SaveWriterTest : public testing::Test {
protected:
    void SetUp() override {
        data_ = testsupport::MakeTempDir("triword-writer");
        ASSERT_FALSE(data_.empty());
        Files::SetDataFolder(data_);
    }
    void TearDown() override {
        // Must come before the folder is removed, since the thread may still be writing there, and
        // its reports use this fixture.
        SaveWriter::Stop();
        fs::remove_all(data_);
    }
    // A report that notes which bytes it was handed with.
    SaveWriter::Report Note(std::string name) {
        // The report holds `this`, and reported_ has no lock. With the thread running, the tests
        // read it only after WaitUntilWritten or Stop.
        return [this, name](const FileWrite& write) { reported_.push_back(name + (write.replaced ? "" : " failed")); };
    }

    fs::path data_;
    std::vector<std::string> reported_;
};

TEST_F(SaveWriterTest, WithoutItsThreadItWritesAtOnce) {
    ASSERT_FALSE(SaveWriter::Running());
    EXPECT_TRUE(SaveWriter::Write("Data/record.json", "first", Note("first")));
    EXPECT_EQ(ReadFile(data_ / "Data/record.json"), "first");
    EXPECT_EQ(reported_, std::vector<std::string>{"first"});
}

TEST_F(SaveWriterTest, TheMainThreadGoesOnWhileTheDiskIsBusyAndOnlyTheNewestIsWritten) {
    std::ofstream(data_ / "record.json") << "old";
    SaveWriter::Start();
    testsupport::FsyncGate slowDisk;
    ASSERT_TRUE(SaveWriter::Write("record.json", "1", Note("1")));
    // Without this wait, "2" could replace "1" before the thread had taken it, and "1" would be
    // missing from the reports.
    ASSERT_TRUE(slowDisk.WaitUntilHeld());  // the writer is flushing "1"
    auto start = std::chrono::steady_clock::now();
    SaveWriter::Write("record.json", "2", Note("2"));
    SaveWriter::Write("record.json", "3", Note("3"));
    // A Write that waited for the disk would be stuck behind the gate, which this same thread
    // opens only further down.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // A kill now finds the last finished file, whole.
    EXPECT_EQ(ReadFile(data_ / "record.json"), "old");
    // A bound of zero asks whether all is written without waiting for it.
    EXPECT_FALSE(SaveWriter::WaitUntilWritten(0ms));

    slowDisk.Open();
    EXPECT_TRUE(SaveWriter::WaitUntilWritten());
    EXPECT_EQ(ReadFile(data_ / "record.json"), "3");
    EXPECT_EQ(reported_, (std::vector<std::string>{"1", "3"}));  // "2" was replaced before its turn
    EXPECT_EQ(testsupport::FolderEntries(data_), std::vector<std::string>{"record.json"});
}

TEST_F(SaveWriterTest, EveryFileGetsItsNewestBytes) {
    SaveWriter::Start();
    {
        testsupport::FsyncGate slowDisk;
        SaveWriter::Write("a.json", "a1", Note("a1"));
        ASSERT_TRUE(slowDisk.WaitUntilHeld());
        SaveWriter::Write("b.json", "b1", Note("b1"));
        SaveWriter::Write("a.json", "a2", Note("a2"));
        SaveWriter::Write("b.json", "b2", Note("b2"));
    }
    EXPECT_TRUE(SaveWriter::WaitUntilWritten());
    EXPECT_EQ(ReadFile(data_ / "a.json"), "a2");
    EXPECT_EQ(ReadFile(data_ / "b.json"), "b2");
    // b2 took the place of b1 in the queue instead of going to its end, so it comes before a2,
    // which was handed over while a1 was already being written.
    EXPECT_EQ(reported_, (std::vector<std::string>{"a1", "b2", "a2"}));
}

TEST_F(SaveWriterTest, WaitingIsBoundedAndLoggedWhenTheBoundIsHit) {
    SaveWriter::Start();
    testsupport::FsyncGate stuckDisk;
    SaveWriter::Write("record.json", "new", nullptr);
    ASSERT_TRUE(stuckDisk.WaitUntilHeld());
    {
        LogCapture log;
        EXPECT_FALSE(SaveWriter::WaitUntilWritten(50ms));
        EXPECT_EQ(log.Count(LogLevel::Error, "not on disk after 2 s"), 1);
    }
    stuckDisk.Open();
    // Hitting the bound gives up the waiting, not the write: the bytes still arrive once the disk
    // lets go.
    EXPECT_TRUE(SaveWriter::WaitUntilWritten());
    EXPECT_EQ(ReadFile(data_ / "record.json"), "new");
}

TEST_F(SaveWriterTest, StopWritesTheNewestFirstAndLaterWritesAreWrittenAtOnce) {
    SaveWriter::Start();
    {
        testsupport::FsyncGate slowDisk;
        SaveWriter::Write("record.json", "1", Note("1"));
        ASSERT_TRUE(slowDisk.WaitUntilHeld());
        SaveWriter::Write("record.json", "2", Note("2"));
    }
    // The gate went with the block above, but "2" may still be waiting, so Stop has to write it
    // before it ends the thread.
    SaveWriter::Stop();
    EXPECT_FALSE(SaveWriter::Running());
    EXPECT_EQ(ReadFile(data_ / "record.json"), "2");
    EXPECT_EQ(reported_, (std::vector<std::string>{"1", "2"}));
    SaveWriter::Write("record.json", "3", Note("3"));
    // Read without waiting: with the thread gone, Write is done when it returns.
    EXPECT_EQ(ReadFile(data_ / "record.json"), "3");
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedAndARefusedPathIsNotTaken) {
    SaveWriter::Start();
    fs::create_directories(data_ / "record.json" / "inside");  // a folder in the way
    SaveWriter::Write("record.json", "new", Note("new"));
    // True although the write failed. It says that nothing is left to write; whether a write
    // worked is told by its report alone.
    EXPECT_TRUE(SaveWriter::WaitUntilWritten());
    EXPECT_EQ(reported_, std::vector<std::string>{"new failed"});
    LogCapture log;
    EXPECT_FALSE(SaveWriter::Write("../outside.json", "new", Note("outside")));
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 1);
    EXPECT_TRUE(SaveWriter::WaitUntilWritten());
    // The refused write never called its report, so the one entry is still "new failed".
    EXPECT_EQ(reported_.size(), 1u);
}

// Every way out of the process that it can see waits for the newest bytes:
// the disk is held when the game leaves, and lets go a moment later.
struct ExitCase {
    const char* name;
    void (*leave)();
    // Tells from the child's wait status whether it ended in the expected way.
    std::function<bool(int)> status;
};

// GoogleTest finds this by name and prints the case with it, instead of the bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class SaveWriterExitTest : public SaveWriterTest, public testing::WithParamInterface<ExitCase> {};

// In the child, "older" is held in its flush and "newest" waits behind it when `leave` is called.
// An exit that waited only for the write under way would leave "older" on disk.
TEST_P(SaveWriterExitTest, WaitsForTheNewestBytesFirst) {
    const ExitCase& c = GetParam();
    EXPECT_EXIT(
        {
            SaveWriter::Start();
            // Never destroyed: exit would open it on the way out.
            static testsupport::FsyncGate& slowDisk = *new testsupport::FsyncGate;
            SaveWriter::Write("record.json", "older", nullptr);
            slowDisk.WaitUntilHeld();
            SaveWriter::Write("record.json", "newest", nullptr);
            std::thread([] {
                // The pause lets `leave` begin while the gate is still closed. Another thread has
                // to open it, as the leaving one is busy waiting.
                std::this_thread::sleep_for(100ms);
                slowDisk.Open();
            }).detach();
            c.leave();
        },
        c.status, "");
    EXPECT_EQ(ReadFile(data_ / "record.json"), "newest");
}

// Waiting must not change how the process ends: a signal still kills it as that same signal, and
// std::terminate still ends in SIGABRT.
INSTANTIATE_TEST_SUITE_P(
    Exits, SaveWriterExitTest,
    testing::Values(ExitCase{"Exit", [] { std::exit(0); }, testing::ExitedWithCode(0)},
                    ExitCase{"Terminate", [] { std::terminate(); }, testing::KilledBySignal(SIGABRT)},
                    ExitCase{"Sigterm", [] { std::raise(SIGTERM); }, testing::KilledBySignal(SIGTERM)},
                    ExitCase{"Sigint", [] { std::raise(SIGINT); }, testing::KilledBySignal(SIGINT)}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// Nobody opens the gate here, so the child can end only because the wait gives up. The text is
// looked for in what the child wrote to stderr.
TEST_F(SaveWriterTest, ASignalWaitsNoLongerThanTheBound) {
    EXPECT_EXIT(
        {
            SaveWriter::Start();
            static testsupport::FsyncGate& stuckDisk = *new testsupport::FsyncGate;
            SaveWriter::Write("record.json", "new", nullptr);
            stuckDisk.WaitUntilHeld();
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "the newest saves are still not on disk after 2 s");
    // The file gets its name only after the flush, which never finished, so no half-written
    // record.json can be seen.
    EXPECT_FALSE(fs::exists(data_ / "record.json"));
}

}  // namespace
