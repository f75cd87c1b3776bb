// The turning cube: a degree a frame while a button is held, whatever the
// frame's length; stopped in the frame of the release; about the world's
// axes whatever the cube and its parents are turned; the arrow keys; a
// whole turn that comes back where it began; and the game's cube panel
// played with a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "puzzles/RotateCube.h"
#include "support/case_names.h"
#include "support/mechanisms_fixture.h"

using namespace tw;

namespace {

constexpr float kPi = 3.14159265f;

// The angle in degrees between two directions.
float DegreesBetween(Vec3 a, Vec3 b) {
    const float cosine = Dot(a, b) / (a.Length() * b.Length());
    return std::acos(std::fmax(-1.f, std::fmin(1.f, cosine))) * 180 / kPi;
}

class RotateCubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        parent = Node::Create("Shelf");
        cube = Node::Create("Cube", parent);
        turner = parent->AddComponent<RotateCube>();
        turner->cubeObj = cube;
    }
    void TearDown() override { Frame::Reset(); }

    // Where a direction of the cube's own points on screen now.
    Vec3 Seen(Vec3 own) const {
        Quaternion q;
        for (const Node* n = cube; n; n = n->Parent()) q = Quaternion::Euler(n->rect.localEulerAngles) * q;
        return q.Rotate(own);
    }
    static void Frames(int count, float seconds = 1 / 60.f) {
        for (int i = 0; i < count; ++i) Frame::Run(seconds);
    }

    Node* parent = nullptr;
    Node* cube = nullptr;
    RotateCube* turner = nullptr;
};

struct PaceCase {
    const char* name;
    float frameSeconds;
};

class RotateCubePaceTest : public RotateCubeTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(RotateCubePaceTest, SixtyFramesHeldTurnItSixtyDegreesHoweverLongTheyTake) {
    const Vec3 front{0, 0, -1};
    turner->Rotate_Left();
    Frames(60, GetParam().frameSeconds);
    EXPECT_NEAR(DegreesBetween(Seen(front), front), 60, 0.01f);
    EXPECT_LT(Seen(front).x, 0);  // the front face went left
    EXPECT_NEAR(Seen({0, 1, 0}).y, 1, 1e-5f);  // about the vertical axis
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateCubePaceTest,
                         ::testing::Values(PaceCase{"SixtyFramesASecond", 1 / 60.f},
                                           PaceCase{"ThirtyFramesASecond", 1 / 30.f}),
                         testsupport::CaseName{});

struct DirectionCase {
    const char* name;
    void (RotateCube::*press)();
    Vec3 frontGoes;  // where the front face's normal swings, one degree a frame
};

class RotateCubeDirectionTest : public RotateCubeTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(RotateCubeDirectionTest, EachButtonTurnsTheFrontFaceItsWay) {
    const DirectionCase& direction = GetParam();
    RotateCube& cube = *turner;
    (cube.*direction.press)();
    Frames(90);
    EXPECT_NEAR(Seen({0, 0, -1}).x, GetParam().frontGoes.x, 1e-4f);
    EXPECT_NEAR(Seen({0, 0, -1}).y, GetParam().frontGoes.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateCubeDirectionTest,
                         ::testing::Values(DirectionCase{"Left", &RotateCube::Rotate_Left, {-1, 0, 0}},
                                           DirectionCase{"Right", &RotateCube::Rotate_Right, {1, 0, 0}},
                                           DirectionCase{"Up", &RotateCube::Rotate_Up, {0, 1, 0}},
                                           DirectionCase{"Down", &RotateCube::Rotate_Down, {0, -1, 0}}),
                         testsupport::CaseName{});

TEST_F(RotateCubeTest, ReleasingTheButtonStopsTheCubeInTheSameFrame) {
    turner->Rotate_Up();
    Frames(10);
    const Vec3 held = cube->rect.localEulerAngles;
    turner->RotateClear();
    Frames(1);
    EXPECT_EQ(cube->rect.localEulerAngles, held);
    EXPECT_EQ(turner->cubeRotateDirection, RotateCube::CubeRotateDirection::Null);
}

TEST_F(RotateCubeTest, ItTurnsAboutTheWorldsAxesNotItsOwn) {
    // After a quarter turn left the cube's own x axis points at the viewer;
    // Up must still tip the front face upwards, about the screen's x axis.
    turner->Rotate_Left();
    Frames(90);
    turner->Rotate_Up();
    Frames(30);
    EXPECT_NEAR(Seen({1, 0, 0}).y, std::sin(30 * kPi / 180), 1e-4f);  // its own x, which faced the viewer
    EXPECT_NEAR(DegreesBetween(Seen({0, 1, 0}), {0, std::cos(30 * kPi / 180), std::sin(30 * kPi / 180)}), 0, 0.01f);
}

TEST_F(RotateCubeTest, ATurnedParentDoesNotBendTheAxes) {
    parent->rect.localEulerAngles = {0, 0, 40};
    const Vec3 before = Seen({0, 0, -1});
    turner->Rotate_Right();
    Frames(45);
    // About the world's vertical axis: the height of every point stays.
    EXPECT_NEAR(Seen({0, 0, -1}).y, before.y, 1e-4f);
    EXPECT_NEAR(Seen({1, 0, 0}).y, std::sin(40 * kPi / 180), 1e-4f);
}

TEST_F(RotateCubeTest, AWholeTurnOverTheTopComesBackWhereItBegan) {
    cube->rect.localEulerAngles = {0, 30, 0};
    const Vec3 front = Seen({0, 0, -1}), top = Seen({0, 1, 0});
    turner->Rotate_Down();
    Frames(360);
    EXPECT_LT(DegreesBetween(Seen({0, 0, -1}), front), 0.05f);
    EXPECT_LT(DegreesBetween(Seen({0, 1, 0}), top), 0.05f);
}

TEST_F(RotateCubeTest, TheArrowKeysTurnItWhileNoButtonIsHeld) {
    Input::KeyPressed(Key::Right);
    Frames(30);
    EXPECT_NEAR(Seen({0, 0, -1}).x, std::sin(30 * kPi / 180), 1e-4f);
    turner->Rotate_Up();  // a held button wins over the key
    Frames(10);
    EXPECT_NEAR(Seen({0, 0, -1}).x, std::sin(30 * kPi / 180), 1e-3f);
    turner->RotateClear();
    Input::KeyReleased(Key::Right);
    const Vec3 still = cube->rect.localEulerAngles;
    Frames(5);
    EXPECT_EQ(cube->rect.localEulerAngles, still);
}

class PuzzleCubeTest : public MechanismsFixture {};

TEST_F(PuzzleCubeTest, AFingerHeldOnAnArrowTurnsTheCubeUntilItIsLifted) {
    EventBase& panel = *MakeFromTemplate("Templates/Game/Event/Public/PuzzleCube");
    Open(panel);
    Seconds(0.3f);
    RotateCube& turner = *panel.GetNode().GetComponent<RotateCube>();
    PressOn(Part(panel, "Device/Left"));
    EXPECT_EQ(turner.cubeRotateDirection, RotateCube::CubeRotateDirection::Left);
    Lift();
    EXPECT_EQ(turner.cubeRotateDirection, RotateCube::CubeRotateDirection::Null);
}

}  // namespace
