// The telegraph key as a finger works it: a short press keys a dot, a held
// one a dash, told when the key comes up; the lamp burns while it is down
// and stays amber once the panel is solved; a second finger keys nothing.
#include <gtest/gtest.h>

#include "events/MorseCode.h"
#include "events/MorseKey.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "support/lamps_and_keys_fixture.h"

using namespace tw;

namespace {

class MorseKeyTest : public LampsAndKeysFixture {
protected:
    void SetUp() override {
        LampsAndKeysFixture::SetUp();
        panel_ = &MakeLock<MorseCode>("MorseCode");
        Open(*panel_);
        Seconds(0.3f);
        key_ = Part(*panel_, "Device/Key").GetComponent<MorseKey>();
        at_ = key_->GetNode().ScreenRect().Center();
    }
    // A finger on the key for `frames` frames.
    void Hold(int frames, int finger = 1) {
        Input::PointerPressed(finger, at_);
        Frames(frames);
        Input::PointerReleased(finger, at_);
        Frames(1);
    }
    Color Lamp() const { return key_->lamp->color; }

    MorseCode* panel_ = nullptr;
    MorseKey* key_ = nullptr;
    Vec2 at_;
};

TEST_F(MorseKeyTest, AShortPressKeysADotAndAHeldOneADash) {
    Hold(1);
    EXPECT_EQ(panel_->nowAnswer, "●");
    Hold(15);  // 0.25 s: still a dot
    EXPECT_EQ(panel_->nowAnswer, "●●");
    Hold(18);  // 0.3 s
    EXPECT_EQ(panel_->nowAnswer, "●●—");
    Hold(60);
    EXPECT_EQ(panel_->nowAnswer, "●●——");
}

TEST_F(MorseKeyTest, TheSignalIsKeyedWhenTheKeyComesUpWhereverTheFingerIs) {
    Input::PointerPressed(1, at_);
    Frames(30);
    EXPECT_EQ(panel_->nowAnswer, "");
    Input::PointerMoved(1, {10, 10});
    Frames(1);
    Input::PointerReleased(1, {10, 10});
    Frames(1);
    EXPECT_EQ(panel_->nowAnswer, "—");
}

TEST_F(MorseKeyTest, TheLampBurnsAndTheLeverSinksWhileTheKeyIsDown) {
    const float rest = key_->lever->rect.anchoredPosition.y;
    EXPECT_EQ(Lamp(), key_->lampOutColor);
    Input::PointerPressed(1, at_);
    Frames(2);
    EXPECT_TRUE(key_->IsDown());
    EXPECT_EQ(Lamp(), key_->lampLitColor);
    EXPECT_FLOAT_EQ(key_->lever->rect.anchoredPosition.y, rest - key_->pressDepth);
    Input::PointerReleased(1, at_);
    Frames(1);
    EXPECT_EQ(Lamp(), key_->lampOutColor);
    EXPECT_FLOAT_EQ(key_->lever->rect.anchoredPosition.y, rest);
}

TEST_F(MorseKeyTest, ASecondFingerOnTheHeldKeyKeysNothing) {
    Input::PointerPressed(1, at_);
    Frames(1);
    Input::PointerPressed(2, at_);
    Frames(1);
    Input::PointerReleased(2, at_);
    Frames(1);
    EXPECT_EQ(panel_->nowAnswer, "");
    EXPECT_TRUE(key_->IsDown());
    Input::PointerReleased(1, at_);
    Frames(1);
    EXPECT_EQ(panel_->nowAnswer, "●");
}

TEST_F(MorseKeyTest, OnceThePanelIsSolvedTheLampStaysAmberAndTheKeyKeysNothing) {
    panel_->answer = "●";
    Hold(1);
    EXPECT_EQ(Lamp(), key_->lampSolvedColor);
    Hold(1);
    EXPECT_EQ(Lamp(), key_->lampSolvedColor);
    EXPECT_EQ(panel_->nowAnswer, "●");
}

}  // namespace
