// Where a stored sound's file is found: the content folder before the
// generated sounds, ".ogg" before ".wav" in each, nothing outside them.
#include "platform/audio/sound_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/files.h"

namespace fs = std::filesystem;
using namespace tw;

namespace {

// Gives each test its own root with a content and a generated side. Both folders are settings
// shared by the whole process, so SetUp saves them and TearDown puts them back for the tests that
// follow.
class SoundFilesTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::MakeTempDir("triword-sound-files");
        ASSERT_FALSE(root_.empty());
        savedContent_ = Files::ContentFolder();
        savedGenerated_ = SoundFiles::GeneratedFolder();
        // Neither folder is created here. Make creates them on demand, so a case can leave either
        // one missing.
        Files::SetContentFolder(root_ / "content");
        SoundFiles::SetGeneratedFolder(root_ / "generated");
    }
    void TearDown() override {
        Files::SetContentFolder(savedContent_);
        SoundFiles::SetGeneratedFolder(savedGenerated_);
        fs::remove_all(root_);
    }

    // Makes an (empty) file; the look-up only asks whether it is there.
    void Make(const std::string& relative) {
        // An ofstream makes no folders, so the parents come first. That is also how
        // "content/Audio/Key.wav/inside" turns Key.wav into a folder.
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "";
    }

    fs::path root_, savedContent_, savedGenerated_;
};

// One row of the look-up table. The paths in files and found are relative to root_.
struct LookupCase {
    const char* what;
    std::vector<std::string> files;
    const char* found;  // "" when none is
};

TEST_F(SoundFilesTest, ContentFolderFirstThenGeneratedOggBeforeWav) {
    const LookupCase cases[] = {
        {"only generated", {"generated/Audio/Key.wav"}, "generated/Audio/Key.wav"},
        {"content wins", {"content/Audio/Key.wav", "generated/Audio/Key.wav"}, "content/Audio/Key.wav"},
        {"content .ogg beats generated .wav", {"content/Audio/Key.ogg", "generated/Audio/Key.wav"},
         "content/Audio/Key.ogg"},
        {".ogg before .wav", {"content/Audio/Key.ogg", "content/Audio/Key.wav"}, "content/Audio/Key.ogg"},
        {"an older build's .wav beside the .ogg", {"generated/Audio/Key.wav", "generated/Audio/Key.ogg"},
         "generated/Audio/Key.ogg"},
        {"generated .ogg", {"generated/Audio/Key.ogg"}, "generated/Audio/Key.ogg"},
        {"a folder is no sound", {"content/Audio/Key.wav/inside"}, ""},
        {"another sound's file", {"content/Audio/KeyB.wav", "generated/Audio/Key2.wav"}, ""},
        {"nothing", {}, ""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one root_, so a file left from the case before could be found in place
        // of the expected one.
        fs::remove_all(root_ / "content");
        fs::remove_all(root_ / "generated");
        for (const std::string& file : c.files) Make(file);
        // An empty found must become an empty path, because root_ / "" is not equal to fs::path().
        const fs::path expected = *c.found ? root_ / c.found : fs::path();
        EXPECT_EQ(SoundFiles::Find("Audio/Key"), expected);
    }
}

TEST_F(SoundFilesTest, NamesThatLeaveTheFolderFindNothing) {
    Make("generated/Audio/Key.wav");
    // Bait for the first two names: from the generated folder, both "../outside" and
    // "Audio/../../outside" lead to this file.
    Make("outside.wav");
    for (const char* name : {"../outside", "Audio/../../outside", "/etc/passwd", "Audio\\Key", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SoundFiles::Find(name), fs::path());
    }
}

TEST_F(SoundFilesTest, AContentLinkLeadingOutIsNotFollowed) {
    Make("outside/Key.ogg");
    Make("content/Audio/Inside.ogg");
    Make("generated/Audio/Key.wav");
    // By order alone this .ogg in the content folder would win. As its target lies outside, the
    // search goes on to the generated .wav.
    fs::create_symlink(root_ / "outside/Key.ogg", root_ / "content/Audio/Key.ogg");
    fs::create_symlink(root_ / "content/Audio/Inside.ogg", root_ / "content/Audio/Door.ogg");
    EXPECT_EQ(SoundFiles::Find("Audio/Key"), root_ / "generated/Audio/Key.wav");
    // The target stays within the content folder, so the link counts, and the answer is the link's
    // own path, not that of Inside.ogg.
    EXPECT_EQ(SoundFiles::Find("Audio/Door"), root_ / "content/Audio/Door.ogg");
}

}  // namespace
