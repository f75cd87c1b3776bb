/*
 * Checks that the share folder is worked out from the path of the program, on a small install tree
 * built in a temporary folder, and that the running program can name its own file.
 */
#include "platform/app/game_folders.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace tw;

namespace {

TEST(GameFoldersTest, AnInstalledProgramFindsItsShareFolderAndABuiltOneNone) {
    const fs::path prefix = testsupport::MakeTempDir("triword-prefix");
    ASSERT_FALSE(prefix.empty());
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/triword/sounds");

    // bin and sounds exist by now, so an empty answer here shows that content decides.
    EXPECT_EQ(InstalledShareFolder(prefix / "bin/triword"), fs::path()) << "no content folder yet";
    fs::create_directories(prefix / "share/triword/content");
    EXPECT_EQ(InstalledShareFolder(prefix / "bin/triword"), prefix / "share/triword");
    // The content folder exists by now, but a program lying inside it instead of in bin still
    // finds nothing.
    EXPECT_EQ(InstalledShareFolder(prefix / "share/triword/content/triword"), fs::path());
    EXPECT_EQ(InstalledShareFolder(fs::path()), fs::path());
    fs::remove_all(prefix);
}

TEST(GameFoldersTest, TheRunningProgramIsThisTestProgram) {
    const fs::path program = RunningProgram();
    EXPECT_TRUE(program.is_absolute()) << program;
    // Holds only while the test executable keeps this name.
    EXPECT_EQ(program.filename(), "triword_core_tests");
}

}  // namespace
