// The headless driver plays the demo scene from scripts, as tests and
// level designers do.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/files.h"
#include "platform/frame.h"
#include "platform/headless/driver.h"
#include "platform/json.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/terms.h"

using namespace tw;

namespace {

// Plays short command scripts against the Demo scene and checks the exit code, the printed output
// and the error text. SetUp resets the frame state, then puts the content folder, terms and scene
// loader in place before Demo is loaded. Run feeds a script to a new ScriptDriver, which writes to
// out and err. Those two belong to the fixture, so a second Run in the same test would add to what
// the first one wrote.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        Terms::LoadAll();
        Terms::SetLanguage("English");
        InstallSceneLoader();
        // A fatal failure in SetUp makes gtest skip the test body, so no script is played without
        // its scene.
        ASSERT_TRUE(Scene::LoadNow("Demo"));
    }
    void TearDown() override { Frame::Reset(); }

    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptDriver driver(out, err);
        return driver.Run(in);
    }
    std::ostringstream out, err;
};

TEST_F(DriverTest, PrintsTheSceneNameAndItsTreeAsJson) {
    EXPECT_EQ(Run("scene\ndump\nquit\n"), 0);
    std::string text = out.str();
    // rfind with position 0 tests for a prefix. "Demo\n" is five characters, so the JSON starts at
    // index 5 below; the assert also keeps substr from throwing on shorter output.
    ASSERT_EQ(text.rfind("Demo\n", 0), 0u);
    Json tree;
    std::string error;
    ASSERT_TRUE(ParseJson(text.substr(5), tree, error)) << error;
    EXPECT_EQ(tree["scene"], "Demo");
    bool canvas = false;
    for (const Json& root : tree["objects"]) canvas |= root["name"] == "Canvas";
    EXPECT_TRUE(canvas);
}

TEST_F(DriverTest, TapReachesTheButtonAndTimePasses) {
    // The counter is read twice: 3 straight after the tap, Go! once the wait is over.
    EXPECT_EQ(Run("tap Canvas/StartButton\ntext Canvas/Counter\nwait 3\ntext Canvas/Counter\n"), 0) << err.str();
    EXPECT_EQ(out.str(), "3\nGo!\n");
}

TEST_F(DriverTest, CommandsAfterQuitDoNotRun) {
    // A tap on Canvas/Nowhere fails when it is run, so a result of 0 proves that it was not.
    EXPECT_EQ(Run("quit\ntap Canvas/Nowhere\n"), 0);
}

struct FailingLine {
    const char* script;
    const char* message;  // what stderr must say
};

class DriverFailureTest : public DriverTest, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(DriverFailureTest, NamesTheLineAndWhy) {
    EXPECT_NE(Run(GetParam().script), 0);
    // The message need only occur somewhere in stderr, which lets some rows leave out the line
    // prefix.
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DriverFailureTest,
    ::testing::Values(
        FailingLine{"scene\ntap Canvas/Nowhere\n", "line 2: tap Canvas/Nowhere: no object at Canvas/Nowhere"},
        FailingLine{"# comment\n\nexpect Canvas/Counter Go\n", "line 3: expect Canvas/Counter Go: shows \"Tap Start\""},
        FailingLine{"tap Canvas/Title\n", "Canvas/Title is not under the pointer"},
        FailingLine{"frames lots\n", "line 1: frames lots: expects a number"},
        FailingLine{"release\n", "the pointer is not pressed"},
        FailingLine{"key Tab\n", "unknown key"},
        FailingLine{"text Canvas/Spinner\n", "no label at or under Canvas/Spinner"},
        FailingLine{"jump Canvas\n", "line 1: jump Canvas: unknown command"}));

TEST_F(DriverTest, HiddenAndCoveredObjectsCannotBeTapped) {
    Node* button = Node::FindInScene("Canvas/StartButton");
    button->SetActive(false);
    EXPECT_NE(Run("tap Canvas/StartButton\n"), 0);
    // The message says hidden, not "no object", so an inactive object is still found by its path.
    EXPECT_NE(err.str().find("hidden"), std::string::npos) << err.str();
}

}  // namespace
