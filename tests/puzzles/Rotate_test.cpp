// The spinner: its speed in degrees a second of game time about the
// vertical axis, the other two angles kept from its object's orientation,
// a spin kept within one turn, and the window kept drawing by it, while
// only a spin that is not decoration keeps the game from coming to rest.
#include <gtest/gtest.h>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "puzzles/Rotate.h"

using namespace tw;

namespace {

class RotateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        coin = Node::Create("Coin");
        coin->rect.localEulerAngles = {20, 10, 45};
        spinner = coin->AddComponent<Rotate>();
    }
    void TearDown() override { Frame::Reset(); }
    static void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Frame::Run(seconds);
    }

    Node* coin = nullptr;
    Rotate* spinner = nullptr;
};

TEST_F(RotateTest, ItSpinsAHundredDegreesASecondAboutTheVerticalAxisOnly) {
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(coin->rect.localEulerAngles.y, 110);
    EXPECT_EQ(coin->rect.localEulerAngles.x, 20);
    EXPECT_EQ(coin->rect.localEulerAngles.z, 45);
}

TEST_F(RotateTest, ItsSpeedIsGameTime) {
    Time::SetTimeScale(0.5f);
    Frames(4, 0.25f);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(coin->rect.localEulerAngles.y, 60);
}

TEST_F(RotateTest, TheSpinStaysWithinOneTurn) {
    Frames(16, 0.25f);  // 400 degrees
    EXPECT_FLOAT_EQ(coin->rect.localEulerAngles.y, 50);
}

TEST_F(RotateTest, ADecorationSpinKeepsTheWindowDrawingButLetsTheGameRest) {
    for (const bool decoration : {true, false}) {
        SCOPED_TRACE(decoration ? "decoration" : "a spin to watch");
        spinner->decoration = decoration;
        Frames(1, 0.25f);
        EXPECT_EQ(Frame::NextWakeIn(), 0);
        EXPECT_EQ(Frame::NextChangeIn(), decoration ? Frame::kNever : 0);
    }
}

}  // namespace
