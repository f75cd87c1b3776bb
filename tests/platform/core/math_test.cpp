// The maths the game leans on: curves, rotations, boxes, smoothing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/math.h"

using namespace tw;

namespace {

TEST(CurveTest, DefaultCurveIsTheIdentityOnZeroToOne) {
    Curve c;
    for (float t : {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 1.f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-6) << t;
}

TEST(CurveTest, HoldsTheEndValuesOutsideItsKeys) {
    Curve c({{0, 0.2f, 0, 0}, {1, 0.8f, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 0.2f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 0.8f);
}

TEST(CurveTest, SlopesAreScaledByTheKeyInterval) {
    // Flat slopes: an ease-in-out; halfway is halfway.
    Curve ease({{0, 0, 0, 0}, {2, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(1), 0.5f, 1e-6);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.15625f, 1e-6);
    // Slope 0.5 over an interval of 2 is the straight line.
    Curve line({{0, 0, 0.5f, 0.5f}, {2, 1, 0.5f, 0.5f}});
    EXPECT_NEAR(line.Evaluate(0.5f), 0.25f, 1e-6);
}

TEST(CurveTest, MayOvershoot) {
    Curve bounce({{0, 0, 0, 4}, {1, 1, 0, 0}});
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, bounce.Evaluate(t));
    EXPECT_GT(peak, 1.f);
}

TEST(CurveTest, KeysAreSortedByTime) {
    Curve c({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
}

TEST(RotationTest, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3{0, 0, 90}, Vec3{30, 0, 0}, Vec3{0, 45, 0}, Vec3{10, 20, 30}, Vec3{0, 0, 350}}) {
        Vec3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

TEST(RotationTest, TurningAboutAWorldAxis) {
    // A cube turned 90 degrees about the world's x axis, then about the
    // world's y axis: the newer world rotation goes in front.
    Quaternion q = Quaternion::AngleAxis(90, {0, 1, 0}) * Quaternion::AngleAxis(90, {1, 0, 0});
    Vec3 up = q.Rotate({0, 1, 0});  // x turns up to +z, then y turns +z to +x
    EXPECT_NEAR(up.x, 1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
    EXPECT_NEAR(up.z, 0, 1e-5);
}

TEST(RotationTest, ZIsAppliedFirstThenXThenY) {
    Quaternion q = Quaternion::Euler({90, 90, 0});
    Vec3 x = q.Rotate({1, 0, 0});  // x rotation leaves x; y turns it to -z
    EXPECT_NEAR(x.z, -1, 1e-5);
}

TEST(AffineTest, InverseUndoesTheMap) {
    Affine m{0, 2, -3, 0, 10, 20};
    Affine inv;
    ASSERT_TRUE(m.Invert(inv));
    Vec2 p = inv.Apply(m.Apply({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_FALSE((Affine{1, 1, 1, 1, 0, 0}).Invert(inv));
}

TEST(BoxTest, CornersGoRoundFromTheLowerLeft) {
    Affine shifted{2, 0, 0, 1, 10, 20};  // twice as wide, moved by (10, 20)
    std::array<Vec2, 4> corners = Corners(shifted, {1, 2, 3, 4});
    EXPECT_EQ(corners, (std::array<Vec2, 4>{Vec2{12, 22}, Vec2{12, 26}, Vec2{18, 26}, Vec2{18, 22}}));
}

TEST(BoxTest, BoundingBoxHoldsEveryPoint) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Rect box;
    } cases[] = {
        {"none", {}, {0, 0, 0, 0}},
        {"one point", {{3, -4}}, {3, -4, 0, 0}},
        {"the extremes come from different points", {{1, 5}, {-2, 0}, {4, 3}, {0, -1}}, {-2, -1, 6, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(BoundingBox(c.points), c.box) << c.name;

    // A square turned 45 degrees covers the square of its diagonal.
    Quaternion q = Quaternion::Euler({0, 0, 45});
    Vec3 ax = q.Rotate({1, 0, 0}), ay = q.Rotate({0, 1, 0});
    Rect turned = BoundingBox(Corners({ax.x, ax.y, ay.x, ay.y, 0, 0}, {-1, -1, 2, 2}));
    EXPECT_NEAR(turned.x, -std::sqrt(2.f), 1e-5);
    EXPECT_NEAR(turned.width, 2 * std::sqrt(2.f), 1e-5);
    EXPECT_NEAR(turned.height, turned.width, 1e-5);
}

TEST(SmoothDampTest, ReachesTheTargetWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        x = SmoothDamp(x, 10, v, 0.3f, 1 / 60.f);
        ASSERT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(SmoothDampTest, MaxSpeedLimitsTheStep) {
    float v = 0;
    float x = SmoothDamp(0, 1000, v, 0.01f, 0.1f, 50);
    EXPECT_LE(x, 50 * 0.01f * 1.01f + 1e-3);
}

}  // namespace
