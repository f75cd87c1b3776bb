// The message boxes on the game's own template: one box object per scene,
// made on first use; texts and callbacks replaced by the next call; answers
// run the callback before the panel hides; Escape closes the box on top
// without an answer; the boxes take the touches meant for the scene below
// them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/PopMessage.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/play.h"

using namespace tw;

// A page under the boxes that wants the back key too.
class PopMessageEscapeProbe : public Component {
    TW_COMPONENT(PopMessageEscapeProbe)
public:
    // Counts the Escape presses that got through to the page.
    int taken = 0;

protected:
    void Update() override {
        // Taking the key uses it up for the frame. The count therefore rises only if no box took
        // the press before this component asked.
        if (Input::TakeKeyDown(Key::Escape)) ++taken;
    }
};

TW_REGISTER(PopMessageEscapeProbe, Component) {}

namespace {

// Uses the real content folder for the box template and the terms, but scenes that are almost
// empty, so whatever appears in a scene was put there by the message calls or by the test.
class PopMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        // Terms are shared by the whole process. Clearing them first and fixing the language keeps
        // the result independent of the tests that ran before.
        Terms::Clear();
        Terms::LoadAll();
        Terms::SetLanguage("English");
        // Each scene is one empty root named after it.
        Scene::SetBuilder([](const std::string& name) {
            // Returning true reports the scene as built. The root carries the scene's name, which
            // lets tests find it as "First".
            Node::Create(name);
            return true;
        });
        ASSERT_TRUE(Scene::LoadNow("First"));
    }
    void TearDown() override {
        // The frame state is reset before the builder, the terms and the content folder are given
        // back. A builder left in place would go on making empty scenes for later tests.
        Frame::Reset();
        Scene::SetBuilder(nullptr);
        Terms::Clear();
        Files::SetContentFolder(savedContent_);
    }

    static std::vector<Node*> Boxes() {
        std::vector<Node*> boxes;
        // Boxes are looked for among the scene's roots only. Roots already marked as removed are
        // skipped, so a box on its way out is not counted.
        for (const auto& root : Scene::Roots())
            if (!root->Removed() && root->GetComponent<PopMessage>()) boxes.push_back(root.get());
        return boxes;
    }
    // Needs a box that already exists. The first message call, or a loading call, makes it, so
    // Box, Panel and Shown come after one of those.
    static PopMessage& Box() { return *PopMessage::instance; }
    static Node& Panel(const char* name) { return *Box().GetNode().FindChild(name); }
    static std::string Shown(const char* path) { return Box().GetNode().Find(path)->GetComponent<Label>()->text; }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Run(1 / 60.f);
    }
    static void PressEscape() {
        // The press is seen in the first frame and the release in the second, so the next call
        // counts as a new press and not as a key still held.
        Input::KeyPressed(Key::Escape);
        Frames(1);
        Input::KeyReleased(Key::Escape);
        Frames(1);
    }

private:
    std::filesystem::path savedContent_;
};

TEST_F(PopMessageTest, TheFirstMessageMakesTheBoxAndTheNextOnesReuseIt) {
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(PopMessage::IsAnyShown());
    EXPECT_TRUE(Boxes().empty()) << "asking makes no box";

    PopMessage::ConfirmMessage("Notice", "The door is locked.");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Panel("Confirm").ActiveSelf());
    EXPECT_FALSE(Panel("YesNo").ActiveSelf());
    EXPECT_FALSE(Panel("Loading").ActiveSelf());
    EXPECT_EQ(Shown("Confirm/Window/Title"), "Notice");
    EXPECT_EQ(Shown("Confirm/Window/Description"), "The door is locked.");
    EXPECT_TRUE(PopMessage::IsAnyShown());

    Node* first = Boxes()[0];
    // Shown on top of the notice to prove that a message of the other kind neither makes a second
    // box object nor closes the first panel.
    PopMessage::YesNoMessage("", "Leave?", nullptr, nullptr);
    PopMessage::ConfirmMessage("", "It is still locked.");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], first);
    EXPECT_EQ(Shown("Confirm/Window/Title"), "");
    EXPECT_EQ(Shown("Confirm/Window/Description"), "It is still locked.");
    EXPECT_TRUE(Panel("YesNo").ActiveSelf()) << "the two boxes are independent";
}

TEST_F(PopMessageTest, ASceneChangeTakesTheBoxAwayAndTheNextMessageMakesANewOne) {
    PopMessage::ConfirmMessage("", "One");
    // A Ref turns empty when its object goes, so it can be tested after the scene change, where a
    // plain pointer could not.
    Ref<PopMessage> old = PopMessage::instance;
    ASSERT_TRUE(Scene::LoadNow("Second"));
    EXPECT_FALSE(old);
    EXPECT_FALSE(PopMessage::IsAnyShown());
    EXPECT_TRUE(Boxes().empty());

    PopMessage::YesNoMessage("", "Two", nullptr, nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Panel("YesNo").ActiveSelf());
    EXPECT_FALSE(Panel("Confirm").ActiveSelf()) << "a new box starts with every panel hidden";
}

TEST_F(PopMessageTest, TheCallbackRunsWhileThePanelIsUpAndALaterCallWithoutOneReplacesIt) {
    std::vector<bool> upWhenCalled;
    // Records the panel's state at the moment of the call, which shows that the callback runs
    // before the panel is hidden.
    PopMessage::ConfirmMessage("", "First", [&] { upWhenCalled.push_back(Panel("Confirm").ActiveSelf()); });
    Box().ClcikConfirm();
    EXPECT_EQ(upWhenCalled, std::vector<bool>{true});
    EXPECT_FALSE(Panel("Confirm").ActiveSelf());

    Box().ClcikConfirm();  // the stored callback is kept until replaced
    EXPECT_EQ(upWhenCalled.size(), 2u);

    // This callback must never run: the call after it brings none, and that replaces the stored
    // one with nothing. The count therefore stays at 2.
    PopMessage::ConfirmMessage("", "Second", [&] { upWhenCalled.push_back(true); });
    PopMessage::ConfirmMessage("", "Third");
    LogCapture log;
    Box().ClcikConfirm();
    EXPECT_EQ(upWhenCalled.size(), 2u);
    EXPECT_FALSE(Panel("Confirm").ActiveSelf());
    // A notice without a callback is an ordinary case and logs nothing, unlike a yes/no answer
    // without one.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// One answer to a yes/no box and what must come of it: how often each callback runs and how many
// errors are logged.
struct PopMessageAnswerCase {
    const char* name;
    bool yes;          // the answer given
    bool callbacks;    // both callbacks given
    int yesCalls, noCalls, errors;
};

class PopMessageAnswerTest : public PopMessageTest, public ::testing::WithParamInterface<PopMessageAnswerCase> {};

TEST_P(PopMessageAnswerTest, AYesNoAnswerRunsItsCallbackOrLogsTheErrorAndHidesTheBox) {
    const PopMessageAnswerCase& c = GetParam();
    int yesCalls = 0, noCalls = 0;
    // Both stay empty in the cases without callbacks, so the box receives nothing to call.
    PopMessage::YesCallBack yes;
    PopMessage::NoCallBack no;
    if (c.callbacks) {
        yes = [&] { ++yesCalls; };
        no = [&] { ++noCalls; };
    }
    PopMessage::YesNoMessage("", "Open the door?", yes, no);
    LogCapture log;
    if (c.yes) Box().ClickYes();
    else Box().ClickNo();
    EXPECT_EQ(yesCalls, c.yesCalls);
    EXPECT_EQ(noCalls, c.noCalls);
    // The two counts are compared with the same number, so the expected message must be the only
    // error logged.
    EXPECT_EQ(log.Count(LogLevel::Error, "Dont have functionName"), c.errors);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    EXPECT_FALSE(Panel("YesNo").ActiveSelf());
}

// Without callbacks either answer gives 0 calls and 1 error, yet the panel still has to close, so
// the player is not left in front of it.
INSTANTIATE_TEST_SUITE_P(Answers, PopMessageAnswerTest,
                         ::testing::Values(PopMessageAnswerCase{"Yes", true, true, 1, 0, 0},
                                           PopMessageAnswerCase{"No", false, true, 0, 1, 0},
                                           PopMessageAnswerCase{"YesWithoutCallbacks", true, false, 0, 0, 1},
                                           PopMessageAnswerCase{"NoWithoutCallbacks", false, false, 0, 0, 1}),
                         testsupport::CaseName{});

TEST_F(PopMessageTest, ABoxThatItsOwnCallbackShowsAgainStaysUpWithTheNewMessage) {
    // The callback runs before the panel is hidden, so the hiding that follows must notice the new
    // message. Otherwise "Then it goes out." would vanish as soon as it was set.
    PopMessage::ConfirmMessage("", "The lamp flickers.", [] { PopMessage::ConfirmMessage("", "Then it goes out."); });
    Box().ClcikConfirm();
    EXPECT_TRUE(Panel("Confirm").ActiveSelf());
    EXPECT_EQ(Shown("Confirm/Window/Description"), "Then it goes out.");
    Box().ClcikConfirm();  // now without a callback
    EXPECT_FALSE(Panel("Confirm").ActiveSelf());
}

TEST_F(PopMessageTest, CloseLoadingWithoutOpenLoadingMakesTheBoxAndLeavesTheLoadingPanelHidden) {
    // Closing first is allowed: the call makes the box if there is none, and the loading panel
    // just stays hidden.
    PopMessage::CloseLoading();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_FALSE(Panel("Loading").ActiveSelf());
    PopMessage::OpenLoading();
    EXPECT_TRUE(Panel("Loading").ActiveSelf());
    EXPECT_FALSE(PopMessage::IsAnyShown()) << "loading is no box to answer";
    PopMessage::CloseLoading();
    EXPECT_FALSE(Panel("Loading").ActiveSelf());
}

// Escape is the back key: it closes the box on top without choosing, and
// only a yes/no box's caller hears of it, through its close callback.
TEST_F(PopMessageTest, EscapeClosesTheBoxOnTopUnansweredBeforeThePageUnderItSeesTheKey) {
    auto* page = Node::FindInScene("First")->AddComponent<PopMessageEscapeProbe>();
    std::vector<std::string> calls;
    // Opened first, so it lies under the yes/no box and must be the second to close.
    PopMessage::ConfirmMessage("", "Notice", [&] { calls.push_back("confirm"); });
    PopMessage::YesNoMessage(
        "", "Leave?", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); },
        [&] { calls.push_back("closed"); });

    PressEscape();
    // The first press reaches the close callback alone: neither "yes" nor "no" is recorded, and
    // the notice below stays up.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(Panel("YesNo").ActiveSelf());
    EXPECT_TRUE(Panel("Confirm").ActiveSelf());
    PressEscape();
    EXPECT_EQ(calls.size(), 1u) << "the confirm callback ran";
    EXPECT_FALSE(Panel("Confirm").ActiveSelf());
    // Both presses were used up by the boxes, although the page asks for the key in every frame.
    EXPECT_EQ(page->taken, 0);

    PressEscape();  // nothing is up: the page has the key
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(page->taken, 1);
}

TEST_F(PopMessageTest, AYesNoBoxWithoutACloseCallbackClosesQuietly) {
    int answers = 0;
    // Both answers raise the same counter, so a single check for 0 shows that neither ran. Leaving
    // out the close callback is no error.
    PopMessage::YesNoMessage("", "Leave?", [&] { ++answers; }, [&] { ++answers; });
    LogCapture log;
    PressEscape();
    EXPECT_FALSE(Panel("YesNo").ActiveSelf());
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PopMessageTest, TheButtonsAnswerInTheCurrentLanguageAndTheSceneBelowGetsNoTouch) {
    Node* below = Node::Create("Below", Node::FindInScene("First"));
    // The anchors span the whole parent and the size adds nothing, so the button fills its parent
    // and would catch a touch that the boxes let through.
    below->rect.anchorMin = {0, 0};
    below->rect.anchorMax = {1, 1};
    below->rect.sizeDelta = {0, 0};
    below->AddComponent<Image>();
    int belowClicks = 0;
    below->AddComponent<Button>()->onClick.AddListener([&] { ++belowClicks; });

    // Changed before the box is made, so its button texts must come from the language in use now
    // and not from the English set up by the fixture.
    Terms::SetLanguage("TraditionalChinese");
    int yesCalls = 0;
    PopMessage::YesNoMessage("", "要開門嗎？", [&] { ++yesCalls; }, nullptr);
    Frames(1);
    EXPECT_EQ(Shown("YesNo/Window/YesButton/Text"), Terms::Get("System_Yes"));
    EXPECT_EQ(Shown("YesNo/Window/NoButton/Text"), Terms::Get("System_No"));

    // Goes through real touch input at the button's place on screen, unlike the direct ClickYes of
    // the tests above, so it also covers the button's binding.
    testsupport::TapAt(Panel("YesNo").Find("Window/YesButton")->ScreenRect().Center());
    EXPECT_EQ(yesCalls, 1);
    EXPECT_FALSE(Panel("YesNo").ActiveSelf());

    PopMessage::ConfirmMessage("", "門鎖著。");
    testsupport::TapAt({40, 40});  // on the dim, beside the window
    // Covers both taps, the one on the Yes button and the one beside the window: neither reached
    // the button below.
    EXPECT_EQ(belowClicks, 0);
    // A touch outside the window is swallowed but does not count as an answer.
    EXPECT_TRUE(Panel("Confirm").ActiveSelf());
}

}  // namespace
