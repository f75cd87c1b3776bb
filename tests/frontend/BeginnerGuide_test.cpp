// The tutorial overlay on a tiny scene (tests/fixtures/tutorial/guide): two
// buttons A and B, the overlay "Guide" with its text, the stepping-aside
// mask and a standalone typer. The circle, the typing, the pass-through of
// touches, the click that counts only on the current step's control, the
// stepping aside and the end of the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "frontend/BeginnerGuide.h"
#include "frontend/BeginnerGuide_Item.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"
#include "platform/ui/button.h"
#include "platform/ui/cutout_cover.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/play.h"

using namespace tw;

// Takes clicks without being a button, as the word cards do.
class GuideClickProbe : public Component {
    TW_COMPONENT(GuideClickProbe)
public:
    int clicks = 0;
    // Counts clicks and ignores other kinds of pointer event, so one tap should give exactly 1.
    void OnPointer(PointerEventKind kind, const PointerEvent&) override {
        if (kind == PointerClick) ++clicks;
    }

protected:
    // Asks for clicks alone; a press or release by itself is not requested.
    void Awake() override { WantPointerEvents(PointerClick); }
};

TW_REGISTER(GuideClickProbe, Component) {}

namespace {

// The step used for each frame. The waits below are chosen to land between two typing intervals at
// this rate, so changing it can break them.
constexpr float kGuideFrame = 1 / 60.f;

class BeginnerGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Order matters: the content folder is set before the terms and the scene, which are both
        // read from it, and the scene loader is installed before LoadNow needs it.
        Frame::Reset();
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(std::filesystem::path(TRIWORD_TEST_DIR) / "fixtures/tutorial/guide");
        Terms::Clear();
        Terms::LoadAll();
        Terms::SetLanguage("English");
        InstallSceneLoader();
        ASSERT_TRUE(Scene::LoadNow("GuideScene"));
        guide_ = Node::FindInScene("Canvas/Guide")->GetComponent<BeginnerGuide>();
        // Each button appends its name when its click gets through the overlay, so clicked_
        // records both which buttons were reached and in what order. The captured name points at a
        // string literal and so outlasts the loop.
        for (const char* name : {"A", "B"})
            Find(std::string("Canvas/") + name).GetComponent<Button>()->onClick.AddListener([this, name] {
                clicked_ += name;
            });
    }
    // Terms, scene builder and content folder are global, so they are put back for the tests that
    // come after.
    void TearDown() override {
        Frame::Reset();
        Scene::SetBuilder(nullptr);
        Terms::Clear();
        Files::SetContentFolder(savedContent_);
    }

    static Node& Find(const std::string& path) { return *Node::FindInScene(path); }
    BeginnerGuide& Guide() const { return *guide_; }
    CutoutCover& Cover() const { return *Guide().GetNode().GetComponent<CutoutCover>(); }
    Label& Text() const { return *Guide().descriptionText; }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Run(kGuideFrame);
    }
    // Rounds to whole frames: 0.98 s is 58.8 frames and runs 59. Several waits in a row add up
    // their rounded counts.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kGuideFrame))); }
    // Gives up after 6000 frames, 100 s of game time, so that typing which never ends fails the
    // test's later checks rather than hanging it.
    void UntilTyped() {
        for (int i = 0; i < 6000 && Guide().typing.changeText; ++i) Frames(1);
    }
    static void Tap(const Node& node) { testsupport::TapOn(node); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // Two steps on A and B, started.
    void StartOnAThenB(float delayA, float delayB) {
        Guide().AddItem(&Find("Canvas/A"), delayA, "Press A.");
        Guide().AddItem(&Find("Canvas/B"), delayB, "Now B.");
        Guide().StartBeginnerGuide();
        // Returns with the first step fully typed, because a click on its control does not count
        // before that.
        UntilTyped();
    }

    std::string clicked_;

private:
    std::filesystem::path savedContent_;
    BeginnerGuide* guide_ = nullptr;
};

TEST_F(BeginnerGuideTest, TheCircleOpensOverTheWholeScreenAndSettlesOnHalfTheDiagonal) {
    Guide().AddItem(&Find("Canvas/A"), 0, "Press A.");
    Guide().StartBeginnerGuide();
    const Vec2 centre = Find("Canvas/A").ScreenRect().Center();
    EXPECT_FLOAT_EQ(Cover().holeCenter.x, centre.x);
    EXPECT_FLOAT_EQ(Cover().holeCenter.y, centre.y);
    // The cover's hole fits the control rather than the circle about it.
    EXPECT_FLOAT_EQ(Cover().holeSize.x, 200);
    EXPECT_FLOAT_EQ(Cover().holeSize.y, 100);
    // The distance from A's centre to the farthest corner of the 720 by 1280 screen. A circle of
    // at least this radius reaches past all four corners, so nothing is covered at first.
    const float farthest = std::max({Distance(centre, {0, 0}), Distance(centre, {720, 0}),
                                     Distance(centre, {0, 1280}), Distance(centre, {720, 1280})});
    EXPECT_GE(Cover().holeRadius, farthest);

    Frames(10);
    EXPECT_LT(Cover().holeRadius, farthest) << "it shrinks";
    Seconds(3);
    // Half the diagonal of the 200 by 100 control, about 111.8: the smallest circle about its
    // centre that contains it.
    const float halfDiagonal = 0.5f * std::sqrt(200.f * 200.f + 100.f * 100.f);
    EXPECT_NEAR(Cover().holeRadius, halfDiagonal, 1e-3f);

    // Settled, the radius is no longer written.
    Cover().holeRadius = -1;
    Frames(2);
    EXPECT_EQ(Cover().holeRadius, -1);
}

TEST_F(BeginnerGuideTest, TenCharactersAreTypedTwoPointEightSecondsAfterTheStepIsPresented) {
    Guide().AddItem(&Find("Canvas/A"), 0, "0123456789");
    Guide().StartBeginnerGuide();
    // The whole text is set at once and visibleCharacters reveals it: 0 shows none of it, and -1
    // lifts the limit when typing is done.
    EXPECT_EQ(Text().text, "0123456789");
    EXPECT_EQ(Text().visibleCharacters, 0);
    Seconds(0.98f);
    EXPECT_EQ(Text().visibleCharacters, 0) << "0.8 s delay plus one 0.2 s interval";
    // Three more frames make 62, or 1.03 s, just past the first character at 0.8 + 0.2 = 1.0 s.
    Seconds(0.05f);
    EXPECT_EQ(Text().visibleCharacters, 1);
    // Now 165 frames have run. The tenth character is due at 0.8 + 10 * 0.2 = 2.8 s, so the typing
    // must still be going.
    Seconds(1.72f);  // 2.75 s
    EXPECT_TRUE(Guide().typing.changeText);
    Frames(4);  // the first frame past 2.8 s
    EXPECT_FALSE(Guide().typing.changeText);
    EXPECT_EQ(Text().visibleCharacters, -1);
}

TEST_F(BeginnerGuideTest, ClicksWhileTypingOrOffTheTargetAreSwallowedAndTheTargetsClickPassesThrough) {
    Guide().AddItem(&Find("Canvas/A"), 0, "Press A.");
    Guide().AddItem(&Find("Canvas/B"), 0, "Now B.");
    Guide().StartBeginnerGuide();
    Tap(Find("Canvas/A"));  // still typing
    EXPECT_EQ(clicked_, "");
    EXPECT_EQ(Guide().targetIndex, 0);

    UntilTyped();
    Tap(Find("Canvas/B"));  // not the current step's control
    EXPECT_EQ(clicked_, "");
    EXPECT_EQ(Guide().targetIndex, 0);

    // The same tap that was swallowed at the start now works, as the typing is over: the button
    // gets its click and the guide moves on.
    Tap(Find("Canvas/A"));
    EXPECT_EQ(clicked_, "A");
    EXPECT_EQ(Guide().targetIndex, 1);
}

TEST_F(BeginnerGuideTest, AStepWithoutDelayPresentsTheNextStepInTheFrameOfTheClick) {
    StartOnAThenB(0, 0);
    const Vec2 at = Find("Canvas/A").ScreenRect().Center();
    // All three inputs are queued before a frame runs, so the press and the click are handled
    // together. The guide must not need a frame between them.
    Input::PointerMoved(0, at);
    Input::PointerPressed(0, at);
    Input::PointerReleased(0, at);
    Frames(1);  // the press and the click, in one frame
    EXPECT_EQ(clicked_, "A");
    EXPECT_EQ(Guide().targetIndex, 1);
    // The hole is already around the second control, and its text has begun typing, without a
    // further frame.
    const Vec2 b = Find("Canvas/B").ScreenRect().Center();
    EXPECT_FLOAT_EQ(Cover().holeCenter.x, b.x);
    EXPECT_FLOAT_EQ(Cover().holeCenter.y, b.y);
    EXPECT_TRUE(Guide().typing.changeText);
    EXPECT_EQ(Text().text, "Now B.");
}

TEST_F(BeginnerGuideTest, SteppingAsideUncoversTheScreenBlocksTouchesAndThenPresentsTheNextStep) {
    StartOnAThenB(0.5f, 0);
    Tap(Find("Canvas/A"));
    ASSERT_EQ(clicked_, "A");
    // The 0.5 s delay belongs to the step just clicked. Until it runs out, the cover is off so the
    // screen can be seen, while the mask stands in for it and blocks touches.
    EXPECT_TRUE(Guide().waiting);
    EXPECT_FALSE(Cover().Enabled());
    EXPECT_TRUE(Find("Canvas/Mask").ActiveSelf());
    EXPECT_EQ(Text().text, "");

    Tap(Find("Canvas/B"));  // the mask takes it
    EXPECT_EQ(clicked_, "A");
    Seconds(0.5f);
    EXPECT_FALSE(Guide().waiting);
    EXPECT_TRUE(Cover().Enabled());
    EXPECT_FALSE(Find("Canvas/Mask").ActiveSelf());
    // The index is checked after the wait, when the second step has taken over the cover and the
    // text again.
    EXPECT_EQ(Guide().targetIndex, 1);
    EXPECT_EQ(Text().text, "Now B.");
}

TEST_F(BeginnerGuideTest, TheLastStepHidesTheOverlayAfterItsDelay) {
    StartOnAThenB(0, 0.3f);
    Tap(Find("Canvas/A"));
    UntilTyped();
    Tap(Find("Canvas/B"));
    EXPECT_EQ(clicked_, "AB");
    // The click is through, but the last step's own 0.3 s delay still has to pass before the
    // overlay goes.
    EXPECT_TRUE(Guide().IsShown());
    Seconds(0.3f);
    EXPECT_FALSE(Guide().IsShown());
    EXPECT_FALSE(Find("Canvas/Mask").ActiveSelf());
}

TEST_F(BeginnerGuideTest, AControlThatIsNoButtonCountsWhenPressedThroughTheOverlay) {
    Node* card = Node::Create("Card", &Find("Canvas"));
    card->rect.anchoredPosition = {0, -100};
    card->rect.sizeDelta = {216, 84};
    card->AddComponent<Image>();
    // The card has no Button, so the guide cannot rely on onClick. The probe shows that the card
    // itself receives the click as well.
    auto* probe = card->AddComponent<GuideClickProbe>();
    Guide().AddItem(card, 0, "Tap the card.");
    Guide().StartBeginnerGuide();
    UntilTyped();
    Tap(*card);
    EXPECT_EQ(probe->clicks, 1);
    // This was the only step and has no delay, so the guide ends with the click.
    EXPECT_FALSE(Guide().IsShown());
}

TEST_F(BeginnerGuideTest, AStepWhoseControlIsGoneIsSkipped) {
    Guide().AddItem(&Find("Canvas/A"), 0, "Press A.");
    Guide().AddItem(&Find("Canvas/B"), 0, "Now B.");
    // Removed after it was added as a step and before the start, so the guide is left holding a
    // step whose control no longer exists.
    Find("Canvas/A").Remove();
    Guide().StartBeginnerGuide();
    EXPECT_EQ(Guide().targetIndex, 1);
    EXPECT_EQ(Text().text, "Now B.");
}

TEST_F(BeginnerGuideTest, TheStandaloneTyperTypesItsTermEachTimeItIsShown) {
    Node& typer = Find("Canvas/Typer");
    Label& label = *typer.GetComponent<Label>();
    // Two rounds, because typing has to start over on each activation: the second begins at 0
    // visible characters although the first ended at -1.
    for (int showing = 0; showing < 2; ++showing) {
        typer.SetActive(true);
        EXPECT_EQ(label.text, "Tap, tap.");
        EXPECT_EQ(label.visibleCharacters, 0);
        Seconds(0.58f);
        EXPECT_EQ(label.visibleCharacters, 0) << "0.5 s delay plus one 0.1 s interval";
        Seconds(0.05f);
        EXPECT_EQ(label.visibleCharacters, 1);
        // Brings the total to 86 frames, 1.43 s. "Tap, tap." has nine characters, so the last is
        // due at 0.5 + 9 * 0.1 = 1.4 s.
        Seconds(0.8f);  // the ninth character at 1.4 s
        EXPECT_EQ(label.visibleCharacters, -1);
        typer.SetActive(false);
    }
}

TEST_F(BeginnerGuideTest, WithReducedMotionTheTextShowsALineAtATimeAfterItsDelay) {
    ReaderSettings::Set({TextSize::Normal, false, true});
    Guide().AddItem(&Find("Canvas/A"), 0, "First\nSecond");
    Guide().StartBeginnerGuide();
    // 45 frames, still inside the 0.8 s delay, which reduced motion does not shorten.
    Seconds(0.75f);
    EXPECT_EQ(Text().visibleCharacters, 0) << "the 0.8 s delay";
    Seconds(0.1f);
    EXPECT_EQ(Text().visibleCharacters, 5) << "the first line at once";
    // Ends 0.05 s before the second line is due: 0.85 s have passed, and the line comes one line
    // interval after 0.8 s. The later 0.15 s goes beyond that point.
    Seconds(kReducedMotionLineSeconds - 0.1f);
    EXPECT_EQ(Text().visibleCharacters, 5);
    Seconds(0.15f);
    EXPECT_FALSE(Guide().typing.changeText);
    EXPECT_EQ(Text().visibleCharacters, -1);
    // The settings are global and TearDown does not reset them, so they are put back to the
    // defaults here.
    ReaderSettings::Set({});
}

}  // namespace
