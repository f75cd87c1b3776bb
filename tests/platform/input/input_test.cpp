// The polled input state: what happened this frame, what is held now.
#include "support/pointer_test_scene.h"

using namespace pointer_test;

namespace {

class InputStateTest : public PointerTest {};

TEST_F(InputStateTest, KeysAreDownHeldAndUpFrameByFrame) {
    Input::KeyPressed(Key::A);
    EXPECT_TRUE(Input::HasPending());
    EXPECT_FALSE(Input::GetKey(Key::A));  // nothing counts before the frame
    Step();
    EXPECT_FALSE(Input::HasPending());
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    Input::KeyPressed(Key::A);  // a repeat while held adds nothing
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));

    Input::KeyReleased(Key::A);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Key::A));

    Input::KeyPressed(Key::Escape);  // pressed and released within one frame
    Input::KeyReleased(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    Input::KeyPressed(static_cast<Key>(999));  // outside the enum: another key
    Step();
    EXPECT_TRUE(Input::GetKey(Key::Other));
}

TEST_F(InputStateTest, AKeyPressIsTakenOnceAndOnlyInItsFrame) {
    EXPECT_FALSE(Input::TakeKeyDown(Key::Escape));  // nothing pressed
    Input::KeyPressed(Key::Escape);
    Step();
    EXPECT_TRUE(Input::TakeKeyDown(Key::Escape));
    EXPECT_FALSE(Input::TakeKeyDown(Key::Escape));  // the second taker gets nothing
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));    // polling still sees it
    EXPECT_FALSE(Input::TakeKeyDown(Key::Enter));
    Step();
    EXPECT_FALSE(Input::TakeKeyDown(Key::Escape));  // held, not pressed again
    Input::KeyReleased(Key::Escape);
    Input::KeyPressed(Key::Escape);
    Step();
    EXPECT_TRUE(Input::TakeKeyDown(Key::Escape));  // a new press is new
}

TEST_F(InputStateTest, PointersArePolledOnePerId) {
    Input::PointerMoved(0, {10, 20});
    Input::PointerPressed(1, {100, 100});
    Input::PointerMoved(1, {120, 110});
    Step();
    EXPECT_EQ(Input::PointerPosition(0), (Vec2{10, 20}));
    EXPECT_FALSE(Input::GetPointer(0));  // the mouse only moved
    EXPECT_TRUE(Input::GetPointerDown(1));
    EXPECT_EQ(Input::PointerPosition(1), (Vec2{120, 110}));
    EXPECT_EQ(Input::PointerCount(), 1);

    Input::PointerReleased(1, {130, 110});
    Input::PointerReleased(0, {10, 20});  // the mouse was never pressed: nothing
    Step();
    EXPECT_TRUE(Input::GetPointerUp(1));
    EXPECT_FALSE(Input::GetPointerUp(0));
    EXPECT_EQ(Input::PointerPosition(1), (Vec2{130, 110}));
    EXPECT_EQ(Input::PointerCount(), 0);

    Step();  // the lifted finger is forgotten, the mouse is not
    EXPECT_FALSE(Input::GetPointerUp(1));
    EXPECT_EQ(Input::PointerPosition(1), Vec2{});
    EXPECT_EQ(Input::PointerPosition(0), (Vec2{10, 20}));
}

// Queues a key press from inside the input phase.
class PressesAKey : public Component {
public:
    PressesAKey() { WantPointerEvents(PointerDown); }
    void OnPointer(PointerEventKind, const PointerEvent&) override { Input::KeyPressed(Key::Space); }
};

TEST_F(InputStateTest, InputQueuedDuringAFrameWaitsForTheNext) {
    Box("Card", nullptr, {0, 0, 100, 100})->AddComponent<PressesAKey>();
    Input::PointerPressed(0, {50, 50});
    Step();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::HasPending());
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputStateTest, ResetForgetsEverything) {
    Input::PointerPressed(0, {50, 50});
    Input::KeyPressed(Key::Enter);
    Step();
    Input::PointerReleased(0, {50, 50});
    Frame::Reset();
    EXPECT_FALSE(Input::HasPending());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKey(Key::Enter));
    EXPECT_EQ(Input::PointerPosition(), Vec2{});
}

}  // namespace
