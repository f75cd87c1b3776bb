// The table loader in a scene: which files it reads for the current level,
// what it publishes, how it reports broken or missing tables, and Save.
#include "data/PD.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/GameData.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/reflect.h"
#include "platform/io/files.h"
#include "support/file_faults.h"

namespace fs = std::filesystem;
using tw::LogCapture;
using tw::LogLevel;

namespace {

// Chooses a level in GameData, places a PD component on a node and compares what it publishes with
// the tables of a fixture folder. The published tables, the load flag and the chosen level are
// static, so the fixture classes clear or restore them around each test. The level has to be set
// before the loader is placed, because placing it starts the load. The Save tests write files, so
// they work on a temporary copy of the fixture and read the result back from disk.
const fs::path kFixture = fs::path(TRIWORD_TEST_DIR) / "fixtures/data/content";

// Keeps the order in which the tables are walked. The tests rely on it being the load order:
// GameData comes after Tip_1_3, which sorting by name would not give.
std::vector<std::string> Names(const DataTables& tables) {
    std::vector<std::string> names;
    for (const auto& [name, table] : tables) names.push_back(name);
    return names;
}

using testsupport::ReadFile;

class PDTest : public testing::Test {
protected:
    void SetUp() override {
        tw::Frame::Reset();
        // The folder in use is remembered before it is replaced, so that TearDown can put it back.
        savedContent_ = tw::Files::ContentFolder();
        tw::Files::SetContentFolder(kFixture);
        // Cleared by hand because they outlive a test: a load that did nothing could otherwise
        // pass on the tables of the test before.
        PD::DATA = {};
        PD::DEFINEDATA = {};
        PD::isLoadComplete = false;
    }
    void TearDown() override {
        tw::Frame::Reset();
        tw::Files::SetContentFolder(savedContent_);
        // Series 0 means that no level is chosen, so a loader placed later without a choice reads
        // only GameData.
        GameData::nowSeries = 0;
        GameData::nowLevel = 1;
    }
    // A scene's loader for level (series, level); it loads as it is placed.
    PD* PlaceLoader(int series, int level) {
        // Set before the component is added; otherwise the load would follow the level chosen
        // earlier.
        GameData::nowSeries = series;
        GameData::nowLevel = level;
        return tw::Node::Create("PD")->AddComponent<PD>();
    }

private:
    fs::path savedContent_;
};

// The tables are named in load order, and the same list serves as the expected files and as the
// expected published tables.
struct FileListCase {
    const char* name;
    int series, level;
    std::vector<std::string> tables;
};

class PDFileListTest : public PDTest, public testing::WithParamInterface<FileListCase> {};

TEST_P(PDFileListTest, FollowsTheCurrentLevel) {
    const FileListCase& c = GetParam();
    PD* loader = PlaceLoader(c.series, c.level);
    std::vector<std::string> listed;
    // An entry holds the folder without a closing slash and the name without its ".txt", hence the
    // joining here.
    for (const PD::FileClass& file : loader->m_file) listed.push_back(file.m_path + "/" + file.m_name);
    std::vector<std::string> expected;
    // GameData has a folder of its own; the other names are tables of one level and share
    // Data/LevelData.
    for (const std::string& table : c.tables)
        expected.push_back((table == "GameData" ? "Data/GameData/" : "Data/LevelData/") + table);
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(PD::isLoadComplete);
    EXPECT_EQ(Names(PD::DATA), c.tables);
}

// Either number at 0 is enough to leave out the level's three tables.
INSTANTIATE_TEST_SUITE_P(
    Levels, PDFileListTest,
    testing::Values(FileListCase{"NoSeriesChosen", 0, 1, {"GameData"}},  // the home scene before any level was chosen
                    FileListCase{"NoLevelChosen", 1, 0, {"GameData"}},
                    // the level scene, and the home scene after coming back from that level
                    FileListCase{"LevelChosen", 1, 3, {"Game_1_3", "Item_1_3", "Tip_1_3", "GameData"}}),
    testsupport::CaseName{});

TEST_F(PDTest, PublishesTheLevelsTablesAndDefineLines) {
    LogCapture log;
    PD* loader = PlaceLoader(1, 3);
    EXPECT_EQ(PD::instance.Get(), loader);
    const DataRow& row = PD::DATA.Get("Game_1_3").Get("2");
    EXPECT_EQ(row.Get("Action2"), "Open");
    EXPECT_EQ(row.Get("TriggerEvent"), "DoorLock");  // the "\r" of the line is gone
    EXPECT_EQ(PD::DATA.Get("Item_1_3").begin()->first, "I");
    EXPECT_EQ(PD::DATA.Get("Tip_1_3").Get("2").Get("Name"), "Pillow");

    // Define lines are kept apart from the rows, in a table under the same name, and are numbered
    // from "0" in file order. Their cells are read by column: the text after the first tab of line
    // "0" is under "Action_1".
    const DataTable& defines = PD::DEFINEDATA.Get("Game_1_3");
    EXPECT_EQ(defines.size(), 2u);
    EXPECT_EQ(defines.Get("0").Get("Action_1"), "answersofthebedroom");
    // A table without define lines reads as an empty one.
    EXPECT_TRUE(PD::DEFINEDATA.Get("Item_1_3").empty());
    EXPECT_TRUE(PD::Problems().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PDTest, AnUnreadableTableIsReportedAndTheOthersStillLoad) {
    LogCapture log;
    PlaceLoader(1, 2);  // the fixture has no Tip_1_2.txt
    EXPECT_TRUE(PD::isLoadComplete);
    // The table that cannot be read is left out altogether, not published empty, and the others
    // keep their order.
    EXPECT_EQ(Names(PD::DATA), (std::vector<std::string>{"Game_1_2", "Item_1_2", "GameData"}));
    EXPECT_EQ(PD::Problems(),
              std::vector<std::string>{"Data/LevelData/Tip_1_2.txt: cannot be read; table Tip_1_2 is left out"});
    EXPECT_EQ(log.Count(LogLevel::Error, "PD: Data/LevelData/Tip_1_2.txt: cannot be read"), 1);
}

TEST_F(PDTest, ContentProblemsAreLoggedAndListedAndTheTableIsStillPublished) {
    LogCapture log;
    PD* loader = PlaceLoader(0, 1);
    // Names and folders pair up by position, so Broken is read from Data/Checks. The call loads at
    // once and replaces what placing the loader had published.
    loader->SetPDTxt({"Broken", "GameData"}, {"Data/Checks", "Data/GameData"});
    EXPECT_TRUE(PD::isLoadComplete);
    std::vector<std::string> expected = {
        "Data/Checks/Broken.txt:3: row \"1\" appears twice (lines 2 and 3); the first is kept",
        "Data/Checks/Broken.txt:4: row \"2\" has 2 cells, the header has 3; the missing cells read \"\""};
    EXPECT_EQ(PD::Problems(), expected);
    for (const std::string& problem : expected) EXPECT_EQ(log.Count(LogLevel::Error, "PD: " + problem), 1);
    EXPECT_EQ(PD::DATA.Get("Broken").Get("1").Get("Name"), "Door");
    EXPECT_EQ(PD::DATA.Get("Broken").Get("2").Get("Target"), "");
    EXPECT_EQ(Names(PD::DATA), (std::vector<std::string>{"Broken", "GameData"}));
}

TEST_F(PDTest, UnpairedNamesAreReportedAndThePairsLoad) {
    LogCapture log;
    PD* loader = PlaceLoader(0, 1);
    // Two names with one folder: GameData has its pair and loads, while Item_1_3 has none and is
    // skipped.
    loader->SetPDTxt({"GameData", "Item_1_3"}, {"Data/GameData"});
    EXPECT_EQ(Names(PD::DATA), std::vector<std::string>{"GameData"});
    EXPECT_EQ(log.Count(LogLevel::Error, "2 names and 1 paths"), 1);
}

TEST_F(PDTest, ANewLoadReplacesThePublishedTablesWhole) {
    PlaceLoader(1, 3);
    // The second loader has no level chosen, so it lists GameData alone; tables and define lines
    // of level 1-3 must both be gone.
    PlaceLoader(0, 1);
    EXPECT_EQ(Names(PD::DATA), std::vector<std::string>{"GameData"});
    EXPECT_TRUE(PD::DEFINEDATA.Get("Game_1_3").empty());
}

TEST_F(PDTest, CheckTextListsProblemsWithoutLoggingOrPublishing) {
    LogCapture log;
    // The text is passed in directly and the path only labels the message, so no such file is
    // needed.
    std::vector<std::string> problems = PD::CheckText("Data/X.txt", "Key\tName\n1\tA\n1\tB\n");
    EXPECT_EQ(problems, std::vector<std::string>{"Data/X.txt:3: row \"1\" appears twice (lines 2 and 3); "
                                                 "the first is kept"});
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_TRUE(PD::DATA.empty());
}

TEST_F(PDTest, ScenesCanPlaceTheLoaderByName) {
    // Scenes name their components by text, so the type must be found under "PD", be a Component
    // and have a create function.
    const tw::TypeInfo* type = tw::types::Find("PD");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(tw::Component::StaticType()));
    EXPECT_TRUE(type->create != nullptr);
}

TEST_F(PDTest, HasLevelMeansTheLevelsAnswerTableExists) {
    EXPECT_TRUE(PD::HasLevel(1, 3));
    EXPECT_TRUE(PD::HasLevel(1, 8));
    EXPECT_FALSE(PD::HasLevel(1, 4));
    EXPECT_FALSE(PD::HasLevel(0, 3));
    EXPECT_FALSE(PD::HasLevel(1, -1));
}

class PDSaveTest : public PDTest {
protected:
    void SetUp() override {
        // The base SetUp runs first: it remembers the real content folder, and only then is the
        // folder switched to the copy.
        PDTest::SetUp();
        content_ = testsupport::MakeTempDir("triword-pd");
        // A fatal failure here leaves SetUp before anything is copied and skips the test body.
        ASSERT_FALSE(content_.empty());
        fs::copy(kFixture, content_, fs::copy_options::recursive);
        tw::Files::SetContentFolder(content_);
    }
    void TearDown() override {
        // The base TearDown moves the content folder away from the copy before the copy is
        // deleted.
        PDTest::TearDown();
        fs::remove_all(content_);
    }
    fs::path content_;
};

TEST_F(PDSaveTest, WritesDefineLinesHeaderAndRowsAndReadsBackTheSame) {
    PlaceLoader(1, 3);
    // Taken as a copy, so the edits below do not change the published table, and the copy can be
    // compared with the one read back later.
    DataTable tips = PD::DATA.Get("Tip_1_3");
    tips["3"]["Key"] = "3";
    tips["3"]["Name"] = "Bed";
    ASSERT_TRUE(PD::Save(tips, "Tip_1_3"));
    // The file starts with the UTF-8 byte order mark, and the last row has no line end after it.
    EXPECT_EQ(ReadFile(content_ / "Data/LevelData/Tip_1_3.txt"), "\xEF\xBB\xBFKey\tName\n1\tDoor\n2\tPillow\n3\tBed");

    DataTable answers = PD::DATA.Get("Game_1_3");
    ASSERT_TRUE(PD::Save(answers, "Game_1_3"));
    // A new loader reads the files again, so the comparisons below test what is on disk and not
    // what was still in memory.
    PlaceLoader(1, 3);
    EXPECT_EQ(PD::DATA.Get("Tip_1_3"), tips);
    EXPECT_EQ(PD::DATA.Get("Game_1_3"), answers);
    // The define lines are not part of the table handed to Save, yet they must survive it.
    EXPECT_EQ(PD::DEFINEDATA.Get("Game_1_3").Get("1").Get("Key"), "[define]keeprowsgrouped");
}

TEST_F(PDSaveTest, AnEmptyTableLeavesOnlyTheDefineLines) {
    PlaceLoader(1, 3);
    // A table with no rows has no columns to make a header from, so just the define lines are
    // written, each with its line end.
    ASSERT_TRUE(PD::Save(DataTable(), "Game_1_3"));
    EXPECT_EQ(ReadFile(content_ / "Data/LevelData/Game_1_3.txt"),
              "\xEF\xBB\xBF" "Editornote[Define]\tanswersofthebedroom\n[define]keeprowsgrouped\n");
}

TEST_F(PDSaveTest, ATableThatWouldNotReadBackTheSameIsNotWritten) {
    PlaceLoader(1, 3);
    const std::string before = ReadFile(content_ / "Data/LevelData/Tip_1_3.txt");
    // Its single column has no usable name, so a header written from it could not give the same
    // table back.
    DataTable nameless;
    nameless["1"][""] = "1";
    LogCapture log;
    EXPECT_FALSE(PD::Save(nameless, "Tip_1_3"));
    EXPECT_EQ(log.Count(LogLevel::Error, "PD: table Tip_1_3 is not saved, it would not read back the same: no usable "
                                         "column name"),
              1);
    // The refusal must come before the file is opened for writing, or the old rows would be lost.
    EXPECT_EQ(ReadFile(content_ / "Data/LevelData/Tip_1_3.txt"), before);
}

TEST_F(PDSaveTest, RefusesWithoutALoaderOrAnEntryOfThatName) {
    LogCapture log;
    PD* loader = PlaceLoader(1, 3);
    // A loader is present here, but its list has no entry Game_9_9, so Save has no file to write
    // to.
    EXPECT_FALSE(PD::Save(DataTable(), "Game_9_9"));
    // Removing the node takes the loader away, so even Game_1_3, which it had listed, is refused.
    loader->GetNode().Remove();
    EXPECT_FALSE(PD::Save(DataTable(), "Game_1_3"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Game_9_9"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no table loader"), 1);
    // The refused save of an empty table must not have emptied the file.
    EXPECT_FALSE(ReadFile(content_ / "Data/LevelData/Game_1_3.txt").empty());
}

}  // namespace
