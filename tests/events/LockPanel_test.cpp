// The shared lock frame: the example panel built from it, the fade that
// follows the open and close tweens, the close button, the shake and the
// feedback line.
#include <gtest/gtest.h>

#include "events/LockPanel.h"
#include "events/Password_Base.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"
#include "platform/ui/graphic.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

// Opens the padlock template and checks what its LockPanel does to the frame: texts, opacity,
// closing, the shake and the colours. The lock event, the LockPanel and the fading Group sit on
// one node, so the helpers reach the others from the event. Time moves only when a test runs
// frames or seconds, which places each check at a chosen point of a tween.
class LockPanelTest : public EventFixture {
protected:
    Password_Base& Padlock() {
        EventBase* event = MakeFromTemplate("Templates/Game/Event/Public/Padlock");
        EXPECT_NE(event, nullptr);
        return *dynamic_cast<Password_Base*>(event);
    }
    static LockPanel& PanelOf(Component& event) { return *event.GetNode().GetComponent<LockPanel>(); }
    static float Opacity(Component& event) { return event.GetNode().GetComponent<Group>()->alpha; }
};

TEST_F(LockPanelTest, ExamplePanelShowsItsTitleFeedbackAndFaceSize) {
    Password_Base& lock = Padlock();
    Open(lock);
    LockPanel& panel = PanelOf(lock);
    EXPECT_EQ(panel.title->text, "An old padlock");
    EXPECT_EQ(panel.feedback->text, "Rust has sealed its keyhole.");
    EXPECT_EQ(panel.face->rect.sizeDelta, (Vec2{640, 860}));
    EXPECT_EQ(panel.device.Get(), lock.GetNode().Find("Device"));
}

TEST_F(LockPanelTest, PanelFadesInWithItsOpeningTweenAndOutWithItsClosingOne) {
    Password_Base& lock = Padlock();
    // The Ref turns false when the panel is destroyed; the plain reference must not be used after
    // that.
    Ref<Password_Base> alive = &lock;
    Open(lock);
    Frames(1);
    EXPECT_LT(Opacity(lock), 0.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Opacity(lock), 1);
    lock.OnClose();
    // The fade ends before the panel goes: at 0.25 s it is invisible but still exists, and at 0.55
    // s it has been removed.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Opacity(lock), 0);
    Seconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(LockPanelTest, TappingTheCloseButtonClosesThePanelWithoutReply) {
    Password_Base& lock = Padlock();
    Ref<Password_Base> alive = &lock;
    Open(lock);
    // Lets the opening tween finish, so the tap meets the button at its final place and size.
    Seconds(0.3f);
    Tap(*lock.GetNode().Find("Face/CloseButton"));
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(LockPanelTest, CloseButtonOfAFrameWithoutEventIsReported) {
    // The bare frame carries no lock event, so the button finds nothing to close and must log an
    // error.
    Node* frame = Templates::Instantiate("Templates/Game/Event/Public/LockPanel", Hub().GetCanvasTransform());
    ASSERT_NE(frame, nullptr);
    LogCapture log;
    frame->GetComponent<LockPanel>()->OnCloseButton();
    EXPECT_EQ(log.Count(LogLevel::Error, "no component of the panel has an OnClose"), 1);
}

TEST_F(LockPanelTest, WrongEntryShakesTheDeviceBackToItsPlaceAndShowsTheLineInRed) {
    Password_Base& lock = Padlock();
    Open(lock);
    LockPanel& panel = PanelOf(lock);
    // Read before the shake, as the place the device has to return to.
    const float rest = panel.device->rect.anchoredPosition.x;
    panel.ShowWrong("Lock_Wrong");
    Frames(3);
    EXPECT_NE(panel.device->rect.anchoredPosition.x, rest);
    // The device is off its place here. A shake that took the current position as its start would
    // leave it beside the resting place for good.
    panel.Shake();  // a second shake before the first ended starts from the same place
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(panel.device->rect.anchoredPosition.x, rest);
    EXPECT_EQ(panel.feedback->text, "It doesn't budge.");
    EXPECT_EQ(panel.feedback->color, panel.wrongColor);
}

TEST_F(LockPanelTest, RightEntryTurnsTheRimAndTheLineAmber) {
    Password_Base& lock = Padlock();
    Open(lock);
    LockPanel& panel = PanelOf(lock);
    panel.ShowSolved("Lock_Solved");
    EXPECT_EQ(panel.faceRim->effectColor, panel.solvedColor);
    EXPECT_EQ(panel.feedback->color, panel.solvedColor);
    EXPECT_EQ(panel.feedback->text, "It gives way.");
    // An empty key clears the line instead of leaving the last message up.
    panel.ShowFeedback("");
    EXPECT_EQ(panel.feedback->text, "");
}

}  // namespace
