// The headless driver plays the start-up scene from scripts, as tests and
// level designers do.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/case_names.h"
#include "support/temp_dir.h"

#include "data/PlayerData.h"
#include "platform/backends/headless/driver.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"

using namespace tw;

namespace {

// Starts each test in a freshly loaded InitScene with an empty data folder. Frame, PlayerData,
// Terms and Scene are used through static calls, so their state outlasts a test; Frame and
// PlayerData are therefore reset at both ends.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        // A first run: the start-up scene offers the languages.
        dataDir = testsupport::MakeTempDir("triword-driver-data");
        Files::SetDataFolder(dataDir);
        PlayerData::Reset();
        Terms::LoadAll();
        Terms::SetLanguage("English");
        InstallSceneLoader();
        ASSERT_TRUE(Scene::LoadNow("InitScene"));
    }
    void TearDown() override {
        Frame::Reset();
        PlayerData::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // Runs a whole script and returns 0 when it succeeds, something else when a line fails. Each
    // call makes a new driver, but the scene and the text in out and err carry over from one call
    // to the next.
    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptDriver driver(out, err);
        return driver.Run(in);
    }
    std::ostringstream out, err;
    std::filesystem::path dataDir;
};

TEST_F(DriverTest, PrintsTheSceneNameAndItsTreeAsJson) {
    EXPECT_EQ(Run("scene\ndump\nquit\n"), 0);
    std::string text = out.str();
    ASSERT_EQ(text.rfind("InitScene\n", 0), 0u);
    Json tree;
    std::string error;
    // The JSON starts after "InitScene\n", which is nine letters and a line break, hence 10. The
    // check above makes sure that this prefix is there.
    ASSERT_TRUE(ParseJson(text.substr(10), tree, error)) << error;
    EXPECT_EQ(tree["scene"], "InitScene");
    bool canvas = false;
    // Looks at the root objects only; |= keeps the flag set once one of them is the Canvas.
    for (const Json& root : tree["objects"]) canvas |= root["name"] == "Canvas";
    EXPECT_TRUE(canvas);
}

TEST_F(DriverTest, TapReachesTheButtonAndTimePasses) {
    const std::string title = "Canvas/LanguagePanel/Window/Title";
    // The title is printed before and after the tap, so the change of language shows in the
    // output. The two seconds of waiting give the start button time to bring up HomeScene before
    // its name is asked for.
    EXPECT_EQ(Run("frames 3\ntext " + title + "\ntap Canvas/LanguagePanel/Window/English\ntext " + title +
                  "\ntap Canvas/LanguagePanel/Window/StartButton\nwait 2\nscene\n"),
              0)
        << err.str();
    // The title is Chinese at first even though SetUp chose English; it turns English only when
    // the button is tapped.
    EXPECT_EQ(out.str(), "選擇語言\nChoose your language\nHomeScene\n");
}

// A finger put down and lifted is a touch's tap: the button answers it.
TEST_F(DriverTest, AFingerTouchedAndLiftedTapsLikeThePointer) {
    const std::string title = "Canvas/LanguagePanel/Window/Title";
    // 4 is the number of the finger, and lift has to name the same one. No frames are run between
    // touch and lift, nor before the title is read.
    EXPECT_EQ(Run("frames 3\ntouch 4 Canvas/LanguagePanel/Window/English\nlift 4\ntext " + title + "\n"), 0)
        << err.str();
    EXPECT_EQ(out.str(), "Choose your language\n");
}

TEST_F(DriverTest, CommandsAfterQuitDoNotRun) {
    // A tap on Canvas/Nowhere fails a script, as the TapOnNothing case shows, so a result of 0
    // proves that the line was not reached.
    EXPECT_EQ(Run("quit\ntap Canvas/Nowhere\n"), 0);
}

// One failing script. The message need only occur somewhere in stderr, so a row may give just the
// part that matters.
struct FailingLine {
    const char* name;
    const char* script;
    const char* message;  // what stderr must say
};

// The scene and Run come from DriverTest, the row from WithParamInterface. That interface is not
// itself a Test, so the fixture has a single Test base.
class DriverFailureTest : public DriverTest, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(DriverFailureTest, NamesTheLineAndWhy) {
    EXPECT_NE(Run(GetParam().script), 0);
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DriverFailureTest,
    ::testing::Values(
        FailingLine{"TapOnNothing", "scene\ntap Canvas/Nowhere\n",
                    "line 2: tap Canvas/Nowhere: no object at Canvas/Nowhere"},
        FailingLine{"ExpectOfAnotherText", "# comment\n\nexpect Canvas/Logo/I/Text Go\n",
                    "line 3: expect Canvas/Logo/I/Text Go: shows \"I\""},
        FailingLine{"TapOnWhatIsNotUnderThePointer", "tap Canvas/Logo\n", "Canvas/Logo is not under the pointer"},
        FailingLine{"FramesWithoutANumber", "frames lots\n", "line 1: frames lots: expects a number"},
        // Counts beyond an int of frames were undefined and ran nothing.
        FailingLine{"FramesBeyondADay", "frames 1e10\n", "line 1: frames 1e10: expects at most 5184000 frames"},
        FailingLine{"WaitBeyondADay", "wait 4e7\n", "line 1: wait 4e7: expects at most 86400 seconds"},
        FailingLine{"ReleaseWithoutPress", "release\n", "the pointer is not pressed"},
        FailingLine{"UnknownKey", "key Tab\n", "unknown key"},
        FailingLine{"LiftOfAFingerNotDown", "lift 2\n", "line 1: lift 2: finger 2 is not down"},
        FailingLine{"TouchOfFingerZero", "touch 0 Canvas/LanguagePanel/Window/English\n",
                    "expects a finger from 1 to 9"},
        FailingLine{"TouchOnWhatIsNotUnderThePointer", "touch 3 Canvas/Logo\n", "Canvas/Logo is not under the pointer"},
        // Only the fatal signals a crash report is written for.
        FailingLine{"CrashOfAnotherSignal", "crash HUP\n",
                    "line 1: crash HUP: unknown signal (SEGV, ABRT, BUS, FPE, ILL)"},
        FailingLine{"TextOfNoLabel", "text Audio\n", "no label at or under Audio"},
        FailingLine{"UnknownCommand", "jump Canvas\n", "line 1: jump Canvas: unknown command"}),
    testsupport::CaseName{});

TEST_F(DriverTest, HiddenAndCoveredObjectsCannotBeTapped) {
    Node* button = Node::FindInScene("Canvas/LanguagePanel/Window/StartButton");
    // Changes the loaded scene directly; the script run next works on that same scene and finds
    // the button switched off.
    button->SetActive(false);
    EXPECT_NE(Run("frames 2\ntap Canvas/LanguagePanel/Window/StartButton\n"), 0);
    EXPECT_NE(err.str().find("hidden"), std::string::npos) << err.str();
}

}  // namespace
