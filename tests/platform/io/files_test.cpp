/*
 * Checks reading, listing and writing through Files against two roots: the content folder, set to
 * fixtures or to a folder of links, and a temporary data folder. Paths are relative to their root,
 * and the tests try to leave it by "..", by absolute paths and by links. Writes are made to fail
 * at different steps, by a size limit, a folder in the way or a failing flush, and the folder
 * listing then shows whether the old file survived and no temporary one stayed behind. LogCapture
 * counts the errors that each call leaves.
 */
#include "platform/io/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "support/file_faults.h"
#include "support/fsync_faults.h"

namespace fs = std::filesystem;
using namespace tw;

namespace {

using testsupport::ReadFile;

// Plants a file without going through Files, so that a test's setup does not rest on the code it
// checks. Binary mode keeps the bytes as given; the folder must exist already.
void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

using testsupport::FileSizeLimit;
using testsupport::FolderEntries;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::MakeTempDir("triword-files");
        ASSERT_FALSE(root_.empty());
        // The data folder lies one level below root_, so a test can put files beside it and see
        // whether "../" reaches them.
        data_ = root_ / "data";
        fs::create_directory(data_);
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/services");
        Files::SetDataFolder(data_);
    }
    void TearDown() override {
        Files::SetContentFolder(savedContent_);
        fs::remove_all(root_);
    }

    fs::path root_, data_, savedContent_;
};

TEST_F(FilesTest, PathsThatLeaveTheirFolderAreRefusedAndLogged) {
    WriteFile(root_ / "secret.txt", "outside");
    // The last path has its length given because of the zero byte inside; without the 6 the string
    // would end at "Data", which is a proper path.
    const std::string paths[] = {
        "",           "/etc/passwd",     "../secret.txt", "Data/../../secret.txt", "..",
        "Data\\x",    "Data//GameData.txt", "Data/",     "./Data/GameData.txt",    std::string("Data\0x", 6),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE("path: " + path);
        // A new capture for each path, so the count below starts from zero.
        LogCapture log;
        std::string out = "untouched";
        EXPECT_FALSE(Files::IsSafePath(path));
        EXPECT_FALSE(Files::ReadContent(path, out));
        EXPECT_FALSE(Files::ContentExists(path));
        EXPECT_FALSE(Files::ReadData(path, out));
        EXPECT_FALSE(Files::DataExists(path));
        EXPECT_FALSE(Files::WriteDataAtomic(path, "bytes"));
        EXPECT_FALSE(Files::DeleteData(path));
        EXPECT_FALSE(Files::CreateDataFolder(path));
        EXPECT_FALSE(Files::RenameData(path, "moved"));
        EXPECT_EQ(out, "untouched");
        // Nine calls were made above, but eight refusals are logged, not nine.
        EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 8);
    }
    EXPECT_EQ(ReadFile(root_ / "secret.txt"), "outside");
    // The refused writes and folder calls left nothing in the data folder either.
    EXPECT_EQ(FolderEntries(data_), std::vector<std::string>{});
}

TEST_F(FilesTest, ReadsAWholeContentFileByteForByte) {
    std::string text;
    ASSERT_TRUE(Files::ReadContent("Data/GameData.txt", text));
    // The line ends stay "\r\n"; nothing is translated on the way.
    EXPECT_EQ(text, "Key\tValue\r\nVersion\t1\r\n");
    EXPECT_TRUE(Files::ContentExists("Data/GameData.txt"));
    EXPECT_TRUE(Files::ContentExists("Localization/Series"));
}

TEST_F(FilesTest, MissingOrFolderContentIsAnErrorNamingTheFile) {
    // The second path exists but is a folder, which cannot be read as a file.
    for (std::string_view path : {"Data/Missing.txt", "Data"}) {
        LogCapture log;
        std::string text;
        EXPECT_FALSE(Files::ReadContent(path, text));
        EXPECT_EQ(log.Count(LogLevel::Error, path), 1) << path;
    }
    EXPECT_FALSE(Files::ContentExists("Data/Missing.txt"));
}

// Links inside a content folder of the test's own: those that lead out of
// it are refused, those that stay inside work, also when the content folder
// itself is reached through a link.
TEST_F(FilesTest, ContentLinksAreFollowedOnlyWhileTheyStayInside) {
    fs::path content = root_ / "content";
    fs::create_directories(content / "Data");
    fs::create_directories(root_ / "elsewhere");
    WriteFile(content / "Data/Real.txt", "inside");
    WriteFile(root_ / "outside.txt", "outside");
    WriteFile(root_ / "elsewhere/Table.txt", "outside too");
    fs::create_symlink("Real.txt", content / "Data/Alias.txt");
    // A link's target counts from the folder that holds the link: from content/Data,
    // "../../outside.txt" is the file in root_.
    fs::create_symlink("../../outside.txt", content / "Data/Out.txt");
    fs::create_symlink(root_ / "outside.txt", content / "Data/Absolute.txt");
    fs::create_symlink("../elsewhere", content / "Elsewhere");
    fs::create_symlink("content", root_ / "content-link");

    // In the second round the content folder is itself a link. Comparing a file's resolved path
    // with the unresolved folder would then refuse even Data/Real.txt.
    for (const fs::path& folder : {content, root_ / "content-link"}) {
        SCOPED_TRACE("content folder " + folder.string());
        Files::SetContentFolder(folder);
        for (std::string_view path : {"Data/Real.txt", "Data/Alias.txt"}) {
            std::string text;
            EXPECT_TRUE(Files::ReadContent(path, text)) << path;
            EXPECT_EQ(text, "inside");
            EXPECT_TRUE(Files::ContentExists(path));
        }
        for (std::string_view path : {"Data/Out.txt", "Data/Absolute.txt", "Elsewhere/Table.txt"}) {
            LogCapture log;
            std::string text = "untouched";
            EXPECT_FALSE(Files::ReadContent(path, text)) << path;
            EXPECT_FALSE(Files::ContentExists(path)) << path;
            EXPECT_EQ(text, "untouched");
            // One error from ReadContent and one from ContentExists.
            EXPECT_EQ(log.Count(LogLevel::Error, "a link leads out of the content folder"), 2) << path;
        }
    }
}

TEST_F(FilesTest, ListsContentRecursivelySortedAndFilteredByExtension) {
    std::vector<std::string> terms = {"Localization/Base.tsv", "Localization/Series/Extra.tsv"};
    EXPECT_EQ(Files::ListContent("Localization", ".tsv"), terms);
    // A trailing slash is accepted here, though the other calls refuse "Data/", and it must not
    // double the slash in the results. The empty path further down is accepted too and means the
    // whole content folder.
    EXPECT_EQ(Files::ListContent("Localization/", ".tsv"), terms);
    // An empty extension filters nothing. The order goes by bytes, so capitals come before small
    // letters and "readme.txt" is last.
    EXPECT_EQ(Files::ListContent("Localization", ""),
              (std::vector<std::string>{"Localization/Base.tsv", "Localization/Series/Extra.tsv",
                                        "Localization/readme.txt"}));
    EXPECT_EQ(Files::ListContent("", ".txt"),
              (std::vector<std::string>{"Data/GameData.txt", "Localization/readme.txt"}));
    EXPECT_TRUE(Files::ListContent("Nowhere", ".tsv").empty());
    LogCapture log;
    EXPECT_TRUE(Files::ListContent("../services", ".tsv").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 1);
}

TEST_F(FilesTest, DataFilesAreWrittenReadRenamedAndDeleted) {
    // The data folder is still empty here, so the write has to make "Data" itself.
    ASSERT_TRUE(Files::WriteDataAtomic("Data/PlayerData.json", "{\"music\":true}"));
    std::string text;
    ASSERT_TRUE(Files::ReadData("Data/PlayerData.json", text));
    EXPECT_EQ(text, "{\"music\":true}");
    EXPECT_TRUE(Files::DataExists("Data"));

    ASSERT_TRUE(Files::RenameData("Data/PlayerData.json", "Data/PlayerData.broken.json"));
    EXPECT_FALSE(Files::DataExists("Data/PlayerData.json"));
    EXPECT_TRUE(Files::DataExists("Data/PlayerData.broken.json"));

    EXPECT_TRUE(Files::DeleteData("Data/PlayerData.broken.json"));
    // Deleting asks for the file to be gone, so a missing file counts as success.
    EXPECT_TRUE(Files::DeleteData("Data/PlayerData.broken.json"));  // already gone
    EXPECT_TRUE(Files::CreateDataFolder("Saves/Old"));
    EXPECT_TRUE(Files::CreateDataFolder("Saves/Old"));  // already there
    EXPECT_EQ(FolderEntries(data_), (std::vector<std::string>{"Data", "Saves"}));
    EXPECT_EQ(FolderEntries(data_ / "Data"), std::vector<std::string>{});
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileWithoutLeavingATemporaryOne) {
    // The old text is the longer one: a write over it in place could leave its tail behind "new".
    WriteFile(data_ / "record.json", "old record, longer than the new one");
    ASSERT_TRUE(Files::WriteDataAtomic("record.json", "new"));
    EXPECT_EQ(ReadFile(data_ / "record.json"), "new");
    ASSERT_TRUE(Files::WriteDataAtomic("empty.json", ""));
    EXPECT_EQ(ReadFile(data_ / "empty.json"), "");
    EXPECT_EQ(FolderEntries(data_), (std::vector<std::string>{"empty.json", "record.json"}));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileWhole) {
    WriteFile(data_ / "record.json", "old record");
    LogCapture log;
    {
        // The new content is 64 bytes, so the write breaks off after 16 of them. Had it gone
        // straight into record.json, the old record would be lost.
        FileSizeLimit limit(16);
        EXPECT_FALSE(Files::WriteDataAtomic("record.json", std::string(64, 'n')));
    }
    EXPECT_EQ(ReadFile(data_ / "record.json"), "old record");
    EXPECT_EQ(FolderEntries(data_), std::vector<std::string>{"record.json"});
    EXPECT_EQ(log.Count(LogLevel::Error, "record.json"), 1);
}

TEST_F(FilesTest, FailedRenameOntoAFolderLeavesNoTemporaryFile) {
    // A folder that is not empty cannot be replaced by a rename, so the bytes are written well and
    // just the last step fails.
    fs::create_directories(data_ / "record.json" / "inside");
    LogCapture log;
    EXPECT_FALSE(Files::WriteDataAtomic("record.json", "new"));
    EXPECT_TRUE(fs::is_directory(data_ / "record.json" / "inside"));
    EXPECT_EQ(FolderEntries(data_), std::vector<std::string>{"record.json"});
    EXPECT_EQ(log.Count(LogLevel::Error, "record.json"), 1);
}

TEST_F(FilesTest, AReadThatFailsSaysWhyWithoutALog) {
    fs::create_directories(data_ / "Data/PlayerData.json");
    WriteFile(data_ / "Data/Plain", "a file");
    struct Case {
        const char* path;
        std::errc why;
    };
    // In the third case a plain file stands where the path needs a folder, which is a different
    // error from a missing file.
    for (Case c : {Case{"Data/Missing.json", std::errc::no_such_file_or_directory},
                   Case{"Data/PlayerData.json", std::errc::is_a_directory},
                   Case{"Data/Plain/Below.json", std::errc::not_a_directory},
                   Case{"../outside.json", std::errc::invalid_argument}}) {
        LogCapture log;
        std::string out = "untouched";
        std::error_code why;
        // This form hands the reason to the caller and logs nothing, so the caller can decide
        // whether, say, a missing file matters.
        EXPECT_FALSE(Files::ReadData(c.path, out, why)) << c.path;
        EXPECT_EQ(why, c.why) << c.path << ": " << why.message();
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(log.Lines().size(), 0u) << c.path;
    }
    std::string out;
    std::error_code why;
    EXPECT_TRUE(Files::ReadData("Data/Plain", out, why));
    EXPECT_EQ(out, "a file");
}

TEST_F(FilesTest, AWriteWhoseFolderCannotBeFlushedIsWrittenAndSaysSo) {
    WriteFile(data_ / "record.json", "old");
    LogCapture log;
    testsupport::FolderFlushFailure failure;
    FileWrite write = Files::ReplaceDataFile(data_ / "record.json", "new");
    // The folder is flushed after the rename, so when that fails the new file is already in place.
    // That is why `replaced` is true while `problem` is set.
    EXPECT_TRUE(write.replaced);
    EXPECT_EQ(write.problem, "its folder could not be flushed: Input/output error");
    EXPECT_TRUE(Files::WriteDataAtomic("record.json", "newer"));
    EXPECT_EQ(ReadFile(data_ / "record.json"), "newer");
    // Two writes met the problem but one error is logged: ReplaceDataFile handed its own back in
    // `problem`.
    EXPECT_EQ(log.Count(LogLevel::Error, "record.json is written, but its folder could not be flushed"), 1);
    EXPECT_EQ(FolderEntries(data_), std::vector<std::string>{"record.json"});
}

TEST_F(FilesTest, LeftoversOfInterruptedAtomicWritesAreRemoved) {
    fs::create_directories(data_ / "Data");
    // A leftover is the file's name, ".tmp-" and exactly six characters. "short" has five and
    // "toolong" seven, and the last name belongs to another file, so two of them match.
    for (const char* name : {"PlayerData.json", "PlayerData.json.tmp-a1B2c3", "PlayerData.json.tmp-XXXXXX",
                             "PlayerData.json.tmp-short", "PlayerData.json.tmp-toolong", "Other.json.tmp-a1B2c3"})
        WriteFile(data_ / "Data" / name, "bytes");
    // "folder" has six letters too, so only its being a folder keeps it.
    fs::create_directories(data_ / "Data/PlayerData.json.tmp-folder");
    EXPECT_EQ(Files::RemoveLeftoverTemporaries("Data/PlayerData.json"), 2);
    EXPECT_EQ(FolderEntries(data_ / "Data"),
              (std::vector<std::string>{"Other.json.tmp-a1B2c3", "PlayerData.json", "PlayerData.json.tmp-folder",
                                        "PlayerData.json.tmp-short", "PlayerData.json.tmp-toolong"}));
    EXPECT_EQ(Files::RemoveLeftoverTemporaries("Nowhere/PlayerData.json"), 0);
}

TEST_F(FilesTest, WriteUnderAFileFailsAndIsLogged) {
    WriteFile(data_ / "Data", "a file where a folder should be");
    LogCapture log;
    EXPECT_FALSE(Files::WriteDataAtomic("Data/PlayerData.json", "{}"));
    EXPECT_FALSE(Files::CreateDataFolder("Data/Sub"));
    EXPECT_EQ(ReadFile(data_ / "Data"), "a file where a folder should be");
    // One error for each of the two calls.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
