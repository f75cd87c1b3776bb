// Analytics events as lines of the data folder's "analytics.jsonl".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/file_faults.h"
#include "support/temp_dir.h"

#include "platform/core/log.h"
#include "platform/io/analytics.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"

namespace {

// Each test gets a temporary data folder and a clock pinned to 2024-05-01 21:04:05, so whole lines
// can be compared byte for byte. Folder and clock are state shared by the process, so TearDown
// puts both back.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before SetDataFolder replaces it; afterwards the old folder could not be asked for
        // any more.
        savedData_ = tw::Files::DataFolder();
        dir_ = testsupport::MakeTempDir("triword-analytics");
        tw::Files::SetDataFolder(dir_);
        tw::Clock::SetFixed(tw::LocalTime{2024, 5, 1, 21, 4, 5});
    }
    void TearDown() override {
        tw::Clock::SetFixed(std::nullopt);
        tw::Files::SetDataFolder(savedData_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path File() const { return dir_ / tw::Analytics::kFile; }
    std::string Written() const { return testsupport::ReadFile(File()); }

    std::filesystem::path dir_, savedData_;
};

TEST_F(AnalyticsTest, EachEventIsOneLineWithItsTimeAndTypedValues) {
    struct Case {
        const char* name;
        tw::Analytics::Values values;
        const char* line;
    };
    // The values pin the number format: 0.1f must come out as 0.1 and not as the longer digits of
    // its double, and 2.0f keeps its ".0" so that it stays apart from a whole number. NaN has no
    // JSON form and becomes null; of a name given twice, the later value is kept.
    const Case cases[] = {
        {"LevelStart", {{"level_", 3}}, R"({"event":"LevelStart","time":"2024-05-01T21:04:05","values":{"level_":3}})"},
        {"LevelEnd", {{"level_", 3}, {"UseTime", 0.1f}},
         R"({"event":"LevelEnd","time":"2024-05-01T21:04:05","values":{"level_":3,"UseTime":0.1}})"},
        {"Whole", {{"f", 2.0f}, {"i", -7}}, R"({"event":"Whole","time":"2024-05-01T21:04:05","values":{"f":2.0,"i":-7}})"},
        {"Odd", {{"nan", std::nanf("")}, {"twice", 1}, {"twice", 2}},
         R"({"event":"Odd","time":"2024-05-01T21:04:05","values":{"nan":null,"twice":2}})"},
        {"None", {}, R"({"event":"None","time":"2024-05-01T21:04:05","values":{}})"},
    };
    // The cases all append to one file, so the expected text grows along with it and a single
    // comparison covers order and line ends as well.
    std::string expected;
    for (const Case& c : cases) {
        tw::Analytics::CustomEvent(c.name, c.values);
        expected += std::string(c.line) + "\n";
    }
    EXPECT_EQ(Written(), expected);
}

TEST_F(AnalyticsTest, EventsAreAppendedToWhatIsThere) {
    tw::Analytics::CustomEvent("LevelStart", {{"level_", 1}});
    std::string first = Written();
    tw::Clock::SetFixed(tw::LocalTime{2024, 5, 2, 8, 0, 0});
    tw::Analytics::CustomEvent("LevelStart", {{"level_", 2}});
    EXPECT_EQ(Written(), first + R"({"event":"LevelStart","time":"2024-05-02T08:00:00","values":{"level_":2}})" "\n");
}

TEST_F(AnalyticsTest, AFailedWriteIsLoggedOnceAndLeavesWholeLines) {
    tw::Analytics::CustomEvent("LevelStart", {{"level_", 1}});
    std::string before = Written();
    {
        tw::LogCapture log;
        testsupport::FileSizeLimit limit(before.size() + 10);  // room for a part of the next line only
        tw::Analytics::CustomEvent("LevelStart", {{"level_", 2}});
        EXPECT_EQ(log.Count(tw::LogLevel::Error), 1);
        // Together with the total above, this shows that the one error is the one that names the
        // file.
        EXPECT_EQ(log.Count(tw::LogLevel::Error, "analytics.jsonl"), 1);
    }
    EXPECT_EQ(Written(), before);  // the part written was cut off again

    // The file has to go first, since create_directory does not replace a file.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());  // a folder in the file's place
    tw::LogCapture log;
    tw::Analytics::CustomEvent("LevelStart", {{"level_", 3}});
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 1);
}

}  // namespace
