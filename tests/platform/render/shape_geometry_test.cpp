// The shapes a Quad command covers: rounded rectangles and the share a
// filled image shows, checked by area and by which points they hold.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/shape_geometry.h"
#include "support/case_names.h"

using namespace tw;

namespace {

// Whether a point lies inside a convex, counter-clockwise polygon.
bool Inside(const Polygon& polygon, Vec2 p) {
    // Fewer than three points enclose nothing. Without this an empty polygon would skip the loop
    // and count as holding every point.
    if (polygon.size() < 3) return false;
    for (size_t k = 0; k < polygon.size(); ++k) {
        // The remainder joins the last point back to the first, so the closing edge is tested too.
        Vec2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        // A negative cross product puts p to the right of the edge from a to b, which is outside
        // when the points run counter-clockwise. Zero passes, so a point on the border counts as
        // inside.
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

// One fill setting and what it should leave. The area alone cannot tell one quarter from another,
// so the points say where the share has to lie.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;                  // of the rectangle's area
    std::vector<Vec2> shown;      // points (on the 0..1 square) inside the share
    std::vector<Vec2> hidden;     // points outside it
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillPiecesTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillPiecesTest, ShowsTheShareFromItsOrigin) {
    const FillCase& c = GetParam();
    // A wide rectangle, so shares taken on the wrong square would show.
    const Rect local{-100, -25, 200, 50};
    // Two pieces, because a share such as three quarters is not convex and Inside only works on
    // convex polygons. Only the first count of them are valid.
    Polygon shape, pieces[2];
    FillScratch scratch;
    RoundedRect(local, 0, 1, shape);
    int count = FillPieces(shape, local, {true, c.method, c.origin, c.amount, c.clockwise}, pieces, scratch);
    float area = 0;
    for (int k = 0; k < count; ++k) area += PolygonArea(pieces[k]);
    // The areas are added up, so pieces that overlap would come out too large and fail here.
    EXPECT_NEAR(area / (local.width * local.height), c.share, 1e-4);
    // Stretches the unit square over the rectangle: (0.25, 0.25) becomes (-50, -12.5).
    auto toLocal = [&](Vec2 u) { return Vec2{local.x + u.x * local.width, local.y + u.y * local.height}; };
    auto covered = [&](Vec2 u) {
        for (int k = 0; k < count; ++k)
            if (Inside(pieces[k], toLocal(u))) return true;
        return false;
    };
    for (Vec2 u : c.shown) EXPECT_TRUE(covered(u)) << "(" << u.x << ", " << u.y << ") should show";
    for (Vec2 u : c.hidden) EXPECT_FALSE(covered(u)) << "(" << u.x << ", " << u.y << ") should not show";
}

using M = FillMethod;
// Clockwise from the bottom leads to the left, so a quarter from there is the lower left. From the
// top, three quarters pass the upper right, lower right and lower left and leave the upper left.
// Half of a Radial90 ends on the rectangle's own diagonal, not at 45 degrees, which on this wide
// shape would give another area.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillPiecesTest,
    ::testing::Values(
        FillCase{"Radial360QuarterFromBottomClockwiseIsTheLowerLeft", M::Radial360, 0, true, 0.25f, 0.25f,
                 {{0.25f, 0.25f}, {0.45f, 0.05f}}, {{0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
        FillCase{"Radial360QuarterFromBottomAnticlockwiseIsTheLowerRight", M::Radial360, 0, false, 0.25f, 0.25f,
                 {{0.75f, 0.25f}}, {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
        FillCase{"Radial360ThreeQuartersLeavesOneQuadrant", M::Radial360, 2, true, 0.75f, 0.75f,
                 {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}, {{0.25f, 0.75f}}},
        FillCase{"Radial90HalfEndsOnTheDiagonal", M::Radial90, 0, true, 0.5f, 0.5f,
                 {{0.1f, 0.9f}}, {{0.9f, 0.1f}}},
        FillCase{"Radial90FromTheUpperRightCorner", M::Radial90, 2, false, 0.5f, 0.5f,
                 {{0.1f, 0.9f}}, {{0.9f, 0.1f}}},
        FillCase{"Radial180HalfFromTheBottomClockwiseIsTheLeftHalf", M::Radial180, 0, true, 0.5f, 0.5f,
                 {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        FillCase{"HorizontalFromTheRight", M::Horizontal, 1, true, 0.3f, 0.3f, {{0.8f, 0.5f}}, {{0.6f, 0.5f}}},
        FillCase{"VerticalFromTheBottom", M::Vertical, 0, true, 0.4f, 0.4f, {{0.5f, 0.3f}}, {{0.5f, 0.5f}}},
        FillCase{"EmptyShowsNothing", M::Radial360, 1, true, 0, 0, {}, {{0.5f, 0.5f}}},
        FillCase{"FullShowsEverything", M::Radial180, 3, true, 1, 1, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}}),
    testsupport::CaseName{});

TEST(RoundedRectTest, CutsEachCornerByAQuarterCircle) {
    Polygon shape;
    RoundedRect({0, 0, 100, 60}, 20, 16, shape);
    // Each corner loses a 20 x 20 square less a quarter circle; the four together lose about 343
    // of 6000.
    float expected = 100 * 60 - (4 - std::numbers::pi_v<float>) * 20 * 20;
    EXPECT_NEAR(PolygonArea(shape), expected, 5);  // 16 segments fall a little short of the arc
    EXPECT_FALSE(Inside(shape, {1, 1}));
    // The arc's centre is (20, 20): this point is 19.8 away, just within the radius, while (1, 1)
    // is 26.9 away.
    EXPECT_TRUE(Inside(shape, {6, 6}));  // inside the arc, near the corner
    EXPECT_TRUE(Inside(shape, {50, 0.5f}));
}

TEST(RoundedRectTest, RadiusIsLimitedToHalfTheShorterSide) {
    Polygon shape;
    RoundedRect({0, 0, 100, 40}, 500, 32, shape);  // a stadium, 40 high
    // A radius of 500 comes down to 20, which leaves a 60 x 40 middle and two half circles, about
    // 3657 in all.
    float expected = 60 * 40 + std::numbers::pi_v<float> * 20 * 20;
    EXPECT_NEAR(PolygonArea(shape), expected, 5);
}

TEST(RoundedRectTest, NoRadiusIsThePlainRectangle) {
    Polygon shape;
    RoundedRect({10, 20, 30, 40}, 0, 8, shape);
    // The 8 segments must not add points when there is no arc, or the corners would be repeated.
    EXPECT_EQ(shape.size(), 4u);
    EXPECT_FLOAT_EQ(PolygonArea(shape), 1200);
}

}  // namespace
