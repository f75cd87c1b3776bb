// The data folder's lock: one holder at a time, released with its holder
// however it ends, not handed on to programs the holder starts, and a
// folder where no lock can be made is told apart from one that is taken.
#include "platform/io/data_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/case_names.h"
#include "support/file_faults.h"
#include "support/temp_dir.h"

extern char** environ;

namespace fs = std::filesystem;
using tw::DataFolderLock;

namespace {

using testsupport::ReadFile;

class DataFolderLockTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::MakeTempDir("triword-lock");
        ASSERT_FALSE(root_.empty());
        data_ = root_ / "data";
    }
    void TearDown() override { fs::remove_all(root_); }

    // A child process that takes the lock of `data_` and then waits to be
    // killed; returns its id once it holds the lock, or -1.
    pid_t ChildHoldingTheLock() const {
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            DataFolderLock lock(data_);
            const char held = lock.GetState() == DataFolderLock::State::Held ? 'y' : 'n';
            [[maybe_unused]] ssize_t ignored = write(ready[1], &held, 1);
            for (;;) pause();
        }
        close(ready[1]);
        char held = 0;
        const bool told = read(ready[0], &held, 1) == 1;
        close(ready[0]);
        return told && held == 'y' ? child : -1;
    }

    fs::path root_, data_;
};

TEST_F(DataFolderLockTest, AMissingFolderIsMadeAndHeldWithTheHoldersIdInItsFile) {
    DataFolderLock lock(data_);
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Held);
    EXPECT_EQ(ReadFile(data_ / DataFolderLock::kFileName), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderLockTest, ASecondLockIsRefusedUntilTheFirstIsReleased) {
    {
        DataFolderLock first(data_);
        ASSERT_EQ(first.GetState(), DataFolderLock::State::Held);
        DataFolderLock second(data_);
        EXPECT_EQ(second.GetState(), DataFolderLock::State::HeldByAnother);
        EXPECT_EQ(second.Holder(), getpid());
        EXPECT_EQ(ReadFile(data_ / DataFolderLock::kFileName), std::to_string(getpid()) + "\n")
            << "the refused one wrote over the holder's id";
    }
    EXPECT_EQ(DataFolderLock(data_).GetState(), DataFolderLock::State::Held);
}

TEST_F(DataFolderLockTest, AHolderThatIsKilledLeavesTheFolderFree) {
    const pid_t holder = ChildHoldingTheLock();
    ASSERT_GT(holder, 0);
    {
        DataFolderLock whileAlive(data_);
        EXPECT_EQ(whileAlive.GetState(), DataFolderLock::State::HeldByAnother);
        EXPECT_EQ(whileAlive.Holder(), holder);
    }
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    DataFolderLock afterTheKill(data_);
    EXPECT_EQ(afterTheKill.GetState(), DataFolderLock::State::Held);
    EXPECT_TRUE(fs::exists(data_ / DataFolderLock::kFileName));  // only the lock went
}

// A browser that the game opened for a link may outlive it; it must not
// keep the game's folder locked.
TEST_F(DataFolderLockTest, AProgramTheHolderStartsDoesNotInheritTheLock) {
    pid_t started = 0;
    {
        DataFolderLock lock(data_);
        ASSERT_EQ(lock.GetState(), DataFolderLock::State::Held);
        char sleep[] = "sleep", seconds[] = "30";
        char* argv[] = {sleep, seconds, nullptr};
        ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, argv, environ), 0);
    }
    EXPECT_EQ(DataFolderLock(data_).GetState(), DataFolderLock::State::Held);
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

struct UnlockableCase {
    const char* name;
    std::function<void(const fs::path& data)> plant;
    const char* problem;  // a part of Problem()
};

class DataFolderLockUnavailableTest : public DataFolderLockTest,
                                      public testing::WithParamInterface<UnlockableCase> {};

TEST_P(DataFolderLockUnavailableTest, IsToldApartFromATakenOneAndTouchesNothing) {
    GetParam().plant(data_);
    DataFolderLock lock(data_);
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable);
    EXPECT_NE(lock.Problem().find(GetParam().problem), std::string::npos) << lock.Problem();
    EXPECT_EQ(ReadFile(root_ / "record.json"), "the record");
}

void PlantRecord(const fs::path& data) { std::ofstream(data.parent_path() / "record.json") << "the record"; }

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderLockUnavailableTest,
    testing::Values(
        UnlockableCase{"AFileInPlaceOfTheFolder",
                       [](const fs::path& data) {
                           PlantRecord(data);
                           std::ofstream(data) << "not a folder";
                       },
                       "the folder cannot be made"},
        // Followed, the link would get the holder's id written over the record.
        UnlockableCase{"ALinkInPlaceOfTheLockFile",
                       [](const fs::path& data) {
                           PlantRecord(data);
                           fs::create_directories(data);
                           fs::create_symlink(data.parent_path() / "record.json", data / DataFolderLock::kFileName);
                       },
                       "triword.lock"},
        UnlockableCase{"AFolderInPlaceOfTheLockFile",
                       [](const fs::path& data) {
                           PlantRecord(data);
                           fs::create_directories(data / DataFolderLock::kFileName);
                       },
                       "triword.lock"}),
    testsupport::CaseName{});

}  // namespace
