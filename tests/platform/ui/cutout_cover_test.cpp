// The cutout cover's hole: round, or fitting a control with a margin that
// stays on the screen, widened and narrowed by the radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/cutout_cover.h"
#include "support/case_names.h"

using namespace tw;

namespace {

const Rect kScreen{0, 0, 720, 1280};

struct HoleCase {
    const char* name;
    Vec2 centre, size;
    float radiusPastHalfDiagonal;  // the radius less half the size's diagonal
    Rect rect;
    float cornerRadius;
};

class CutoutHoleTest : public ::testing::TestWithParam<HoleCase> {};

TEST_P(CutoutHoleTest, LiesHere) {
    const HoleCase& c = GetParam();
    CutoutCover cover;
    cover.holeCenter = c.centre;
    cover.holeSize = c.size;
    cover.holeRadius = 0.5f * c.size.Length() + c.radiusPastHalfDiagonal;
    cover.holeCornerRadius = 18;
    cover.holeMargin = 10;
    const HoleShape hole = cover.Hole(kScreen);
    EXPECT_NEAR(hole.rect.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(hole.rect.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(hole.rect.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(hole.rect.height, c.rect.height, 1e-3f);
    EXPECT_NEAR(hole.cornerRadius, c.cornerRadius, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutoutHoleTest,
    ::testing::Values(
        HoleCase{"RoundWithoutASize", {360, 640}, {0, 0}, 100, {260, 540, 200, 200}, 100},
        HoleCase{"TheControlAndItsMarginAtHalfTheDiagonal", {360, 640}, {200, 100}, 0, {250, 580, 220, 120}, 28},
        HoleCase{"TwiceTheExcessWiderOnEverySide", {360, 640}, {200, 100}, 50, {150, 480, 420, 320}, 128},
        HoleCase{"ItsCornersNeverRoundPastHalfItsSide", {360, 640}, {20, 20}, 0, {340, 620, 40, 40}, 20},
        HoleCase{"TheMarginShrinksToTheRoomBeforeTheEdge", {104, 640}, {200, 100}, 0, {0, 586, 208, 108}, 22},
        HoleCase{"NoMarginForAControlOverTheEdge", {50, 640}, {200, 100}, 0, {-50, 590, 200, 100}, 18},
        HoleCase{"NarrowerThanTheControlBelowHalfTheDiagonal", {360, 640}, {200, 100}, -20, {290, 620, 140, 40}, 0}),
    testsupport::CaseName{});

TEST(CutoutHoleTest, AHoleNarrowedPastNothingIsEmpty) {
    CutoutCover cover;
    cover.holeSize = {200, 100};
    cover.holeRadius = 10;
    EXPECT_TRUE(cover.Hole(kScreen).Empty());
    cover.holeSize = {0, 0};
    cover.holeRadius = 0;
    EXPECT_TRUE(cover.Hole(kScreen).Empty());
}

// Whether `p` lies inside the rounded rectangle.
bool InsideHole(const HoleShape& hole, Vec2 p) {
    const float r = hole.cornerRadius;
    const float dx = std::max({hole.rect.x + r - p.x, 0.f, p.x - (hole.rect.x + hole.rect.width - r)});
    const float dy = std::max({hole.rect.y + r - p.y, 0.f, p.y - (hole.rect.y + hole.rect.height - r)});
    return dx * dx + dy * dy <= r * r + 1e-2f;
}

// The tutorial opens its hole to the screen's farthest corner: for a word
// card anywhere on the screen that uncovers all of it, as a circle would.
TEST(CutoutHoleTest, ARadiusToTheFarthestCornerUncoversTheScreenAroundAWordCard) {
    const Vec2 corners[4] = {{0, 0}, {720, 0}, {720, 1280}, {0, 1280}};
    for (Vec2 centre : {Vec2{132, 768}, Vec2{360, 670}, Vec2{588, 866}, Vec2{132, 1240}, Vec2{360, 40}}) {
        CutoutCover cover;
        cover.holeCenter = centre;
        cover.holeSize = {216, 84};
        cover.holeCornerRadius = 18;
        cover.holeMargin = 10;
        for (Vec2 corner : corners) cover.holeRadius = std::max(cover.holeRadius, (corner - centre).Length());
        const HoleShape hole = cover.Hole(kScreen);
        for (Vec2 corner : corners) EXPECT_TRUE(InsideHole(hole, corner)) << centre.x << ", " << centre.y;
    }
}

}  // namespace
