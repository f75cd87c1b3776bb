// The digest and the test device id behind test adverts, and which switch
// turns test adverts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "support/file_faults.h"
#include "support/temp_dir.h"

#include "data/DevelopMenu.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "services/AdCommon.h"
#include "services/GameSettings.h"

namespace {

// Compares digests with known values, then checks the device id built from them, then the switch
// for test adverts. The device tests run in a temporary data folder, where asking for the id
// leaves an install id file, and the id must equal the upper-case digest of that file's text. The
// last test swaps the content folder instead and crosses three states of the settings file with
// both values of the switch. Folders and switch are process-wide, so they are put back afterwards.
TEST(AdCommonTest, Md5SumIsThirtyTwoLowerCaseDigitsWithLeadingZeros) {
    struct Case {
        const char* text;
        const char* digest;
    };
    for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                          Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                          Case{"a", "0cc175b9c0f1b6a831c399e269772661"},           // first byte below 16
                          Case{"triword693", "00a89fc82ea28f2006bcb5e240531b50"},  // first byte 0
                          Case{"我", "16815254531798dc21ee979d1d9c6675"}})          // UTF-8 bytes
        EXPECT_EQ(AdCommon::Md5Sum(c.text), c.digest) << c.text;
}

class AdCommonDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder is read before it is replaced, since TearDown needs it to give later
        // tests their usual data folder.
        saved_ = tw::Files::DataFolder();
        dir_ = testsupport::MakeTempDir("triword-device-id");
        tw::Files::SetDataFolder(dir_);
    }
    void TearDown() override {
        tw::Files::SetDataFolder(saved_);
        std::filesystem::remove_all(dir_);
    }
    std::string InstallId() const { return testsupport::ReadFile(dir_ / AdCommon::kInstallIdFile); }

    std::filesystem::path dir_, saved_;
};

std::string AdCommonUpperCase(std::string text) {
    // The parameter is unsigned char because toupper is undefined for most negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST_F(AdCommonDeviceTest, DeviceIdIsTheUpperCaseDigestOfAStableInstallId) {
    std::string id = AdCommon::DeviceIdForAdmob();
    ASSERT_EQ(id.size(), 32u);
    // DeviceIdForAdmob has to run first: in the fresh folder its call creates the file that
    // InstallId reads.
    EXPECT_EQ(id, AdCommonUpperCase(AdCommon::Md5Sum(InstallId())));
    EXPECT_EQ(id, AdCommonUpperCase(id));
    EXPECT_EQ(AdCommon::DeviceIdForAdmob(), id);  // the same install, the same id
}

TEST_F(AdCommonDeviceTest, AGarbledInstallIdIsMadeAnew) {
    std::filesystem::create_directories(dir_ / "Data");
    std::ofstream(dir_ / AdCommon::kInstallIdFile) << "not an id\n";
    std::string id = AdCommon::DeviceIdForAdmob();
    // The garbled text is shorter than 32 characters, so this size shows that the file itself was
    // rewritten.
    EXPECT_EQ(InstallId().size(), 32u);
    EXPECT_EQ(id, AdCommonUpperCase(AdCommon::Md5Sum(InstallId())));
}

// The settings file steers no test adverts, whatever it holds: a file that
// cannot be read or parsed once turned them on for every player.
TEST(AdCommonTest, OnlyTheDevelopSwitchTurnsTestAdvertsOn) {
    std::filesystem::path savedContent = tw::Files::ContentFolder();
    std::filesystem::path dir = testsupport::MakeTempDir("triword-test-switch");
    std::filesystem::create_directories(dir / "Settings");
    tw::Files::SetContentFolder(dir);
    struct Case {
        const char* name;
        const char* file;  // null: no settings file
    };
    for (const Case& c : {Case{"a left-over test key", R"({"adverts": {"test": true}})"},
                          Case{"garbled", R"({"adverts": {"test": tru)"}, Case{"missing", nullptr}}) {
        std::filesystem::remove(dir / GameSettings::kFile);
        if (c.file) std::ofstream(dir / GameSettings::kFile) << c.file;
        for (bool developSwitch : {false, true}) {
            // Reload makes the next getter read the file again, so the AdMobDatas call below meets
            // this case's file with the switch already set.
            GameSettings::Reload();
            DevelopMenu::ADTest = developSwitch;
            tw::LogCapture quiet;  // the file's problems are reported
            GameSettings::AdMobDatas();
            EXPECT_EQ(AdCommon::IsTestMode(), developSwitch) << c.name << ", ADTest " << developSwitch;
        }
    }
    DevelopMenu::ADTest = false;
    tw::Files::SetContentFolder(savedContent);
    // Reloading after the folder is restored keeps this test's settings from reaching later ones.
    GameSettings::Reload();
    std::filesystem::remove_all(dir);
}

}  // namespace
