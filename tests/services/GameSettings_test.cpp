// The settings file: the shipped one, and every kind of problem reported
// with the key it concerns while the rest of the file still counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/system.h"
#include "services/GameSettings.h"

namespace {

// Gives each test an empty temporary content folder, so that a test writes the settings text it
// needs and reads the values back through the getters. GameSettings keeps what it has read, so a
// change of folder or file counts after Reload, and the first getter after that reads the file and
// logs its problems. Tests that count errors therefore start their log capture between the reload
// and the first getter. TearDown restores the folder and reloads once more.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = tw::Files::ContentFolder();
        dir_ = testsupport::MakeTempDir("triword-settings");
        std::filesystem::create_directories(dir_ / "Settings");
        tw::Files::SetContentFolder(dir_);
        GameSettings::Reload();
    }
    void TearDown() override {
        tw::Files::SetContentFolder(saved_);
        // This comes after the folder is restored; otherwise the next reader could still get
        // values from the temporary file.
        GameSettings::Reload();
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is complete on
        // disk before Reload.
        std::ofstream(dir_ / GameSettings::kFile) << text;
        GameSettings::Reload();
    }
    // The complete, sound file, with `member` (a `"key": value` text) added to "adverts".
    static std::string Sound(const std::string& extra = "") {
        // The extra text lands inside "adverts", right behind the AdMobDatas list, so it must
        // bring its own leading comma, as in `, "tset": true`. The ftp link is there on purpose,
        // for the test of refused addresses.
        return R"({"adverts": {"gameId": "g",
                   "AdMobDatas": [{"platform": "Android", "appId": "a0", "rewardVideo_AdUnitId": "r0",
                                   "Interstitial_AdUnitId": "i0"},
                                  {"platform": "IOS", "appId": "a1", "rewardVideo_AdUnitId": "r1",
                                   "Interstitial_AdUnitId": "i1"}])" +
               extra + R"(},
                 "simulatedAdverts": {"loadDelay": 0.5, "placements": [{"name": "video", "capped": false}]},
                 "links": {"Social": "https://example.com/triword/social", "RatingStore": "ftp://example.com/x"}})";
    }

    std::filesystem::path dir_, saved_;
};

TEST_F(GameSettingsTest, TheShippedFileIsSoundAndUsesTestIds) {
    // Replaces the temporary folder from SetUp with the real content; TearDown still returns to
    // the folder saved before both.
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    GameSettings::Reload();
    tw::LogCapture log;
    for (const AdMobData& data : GameSettings::AdMobDatas())
        for (const std::string* id : {&data.appId, &data.rewardVideo_AdUnitId, &data.Interstitial_AdUnitId})
            EXPECT_EQ(id->rfind("test-", 0), 0u) << *id;
    EXPECT_EQ(GameSettings::AdMobDatas()[1].platform, AdMobData::Platform::IOS);
    EXPECT_EQ(GameSettings::GameId().rfind("test-", 0), 0u);
    EXPECT_FLOAT_EQ(GameSettings::SimulatedAdverts().fillRate, 1);
    EXPECT_FLOAT_EQ(GameSettings::SimulatedAdverts().loadDelay, 2);
    EXPECT_GE(GameSettings::SimulatedAdverts().interstitialCap, 120);  // a few minutes between interstitials
    for (const char* name : {"Social", "RatingStore", "ThanksSocial1", "ThanksSocial2", "ThanksSocial3",
                             "ThanksVideo1", "ThanksVideo2", "MusicLibrary", "OtherGame1", "OtherGame2"})
        EXPECT_EQ(GameSettings::Link(name).rfind("https://example.com/triword/", 0), 0u) << name;
    // The capture began before the first getter, so problems found while reading the shipped file
    // would be counted here.
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 0);
}

TEST_F(GameSettingsTest, ProblemsAreReportedByKeyAndKeepTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;
        // Part of the logged message is enough: the garbled case stops after "column " and leaves
        // the exact column open.
        const char* error;
    };
    // An empty text stands for a file that does not exist. Several texts leave out whole sections,
    // so a case may log further errors besides the one it names.
    const Case cases[] = {
        {"missing", "", "Settings/GameSettings.json: cannot be read"},
        {"garbled", R"({"adverts": {"gameId": tru)", "Settings/GameSettings.json: line 1, column "},
        {"not an object", "[1]", "Settings/GameSettings.json: expected an object, got [1]"},
        {"unknown key", R"({"adverts": {"tset": false}})", "Settings/GameSettings.json: adverts.tset: unknown key"},
        // Test adverts follow the development switch alone; an old file's switch counts for nothing.
        {"old test switch", R"({"adverts": {"test": false}})",
         "Settings/GameSettings.json: adverts.test: unknown key"},
        {"wrong kind", R"({"simulatedAdverts": {"failAll": "no"}})",
         "simulatedAdverts.failAll: expected true or false, got \"no\""},
        {"platforms swapped",
         R"({"adverts": {"AdMobDatas": [{"platform": "IOS"}, {"platform": "IOS"}]}})",
         "adverts.AdMobDatas[0].platform: expected \"Android\", got \"IOS\""},
        {"one platform", R"({"adverts": {"AdMobDatas": []}})",
         "adverts.AdMobDatas: expected a list of two entries, Android then IOS, got []"},
        {"missing id", R"({"adverts": {"gameId": ""}})", "adverts.AdMobDatas[1].Interstitial_AdUnitId: missing or empty"},
        {"out of range", R"({"simulatedAdverts": {"fillRate": 2}})",
         "simulatedAdverts.fillRate: expected a number from 0 to 1, got 2"},
        {"negative cap", R"({"simulatedAdverts": {"interstitialCap": -1}})",
         "simulatedAdverts.interstitialCap: expected a number from 0 to 86400, got -1"},
        {"not whole", R"({"simulatedAdverts": {"seed": 1.5}})",
         "simulatedAdverts.seed: expected a whole number from 0 to 4294967295, got 1.5"},
        {"bad link", R"({"links": {"Social": 5}})", "links.Social: expected an address, got 5"},
    };
    for (const Case& c : cases) {
        // Removing the file matters here, because an earlier case may have left one and an empty
        // file would be a different problem from a missing one.
        if (c.text.empty()) std::filesystem::remove(dir_ / GameSettings::kFile);
        else Write(c.text);
        // Write has reloaded already, but the branch that removes the file has not.
        GameSettings::Reload();
        tw::LogCapture log;
        // The value is not used; the call makes the settings be read while the capture is
        // listening.
        GameSettings::GameId();
        EXPECT_EQ(log.Count(tw::LogLevel::Error, c.error), 1) << c.name;
        // A rejected value leaves the default in place: the fillRate of 2 in the "out of range"
        // case still reads as 1 here.
        EXPECT_FLOAT_EQ(GameSettings::SimulatedAdverts().fillRate, 1) << c.name;
        EXPECT_EQ(GameSettings::SimulatedAdverts().seed, 1u) << c.name;
        // Compared with a freshly made SimulationSettings rather than a number, so the test
        // follows the default if that changes.
        EXPECT_FLOAT_EQ(GameSettings::SimulatedAdverts().interstitialCap, tw::ads::SimulationSettings{}.interstitialCap)
            << c.name;
    }
}

TEST_F(GameSettingsTest, TheSoundPartsOfAFileStillCount) {
    Write(Sound(R"(, "tset": true)"));
    tw::LogCapture log;
    // Index 1 is the IOS entry, so "r1" shows that the list was read to its end despite the
    // unknown key beside it.
    EXPECT_EQ(GameSettings::AdMobDatas()[1].rewardVideo_AdUnitId, "r1");
    EXPECT_EQ(GameSettings::GameId(), "g");
    EXPECT_FLOAT_EQ(GameSettings::SimulatedAdverts().loadDelay, 0.5f);
    ASSERT_EQ(GameSettings::SimulatedAdverts().placements.size(), 1u);
    EXPECT_FALSE(GameSettings::SimulatedAdverts().placements[0].capped);
    // The misspelt key is the one problem in this text; a second error would mean that a sound
    // part was rejected.
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 1);
}

TEST_F(GameSettingsTest, LinksByNameOpenOnlyWebAddresses) {
    Write(Sound());
    tw::LogCapture log;
    EXPECT_TRUE(GameSettings::OpenLink("Social"));
    EXPECT_EQ(tw::System::LastOpenedURL(), "https://example.com/triword/social");
    EXPECT_FALSE(GameSettings::OpenLink("RatingStore"));  // refused: not a web address
    EXPECT_EQ(GameSettings::Link("Nowhere"), "");
    // Counted before OpenLink asks for the same name below, so the single report belongs to the
    // Link call above.
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "Settings/GameSettings.json: links: no link named \"Nowhere\""), 1);
    EXPECT_FALSE(GameSettings::OpenLink("Nowhere"));
}

}  // namespace
