// Which draw commands can leave a pixel on the screen or in their clip:
// the rest are left out of the frame. Commands are built here in canvas
// units (the screen is 720 x 1280) to reach every edge case directly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/culling.h"
#include "platform/render/draw_list.h"

using namespace tw;

namespace {

using Kind = DrawCommand::Kind;

// Checks CanShow and ShownArea on draw commands built by hand, with no scene or frame behind them.
// CommandOf turns a CullCase row into a command, and the parameterised test compares CanShow's
// answer with the row's shows flag. The turned square builds its own matrix, because CommandOf
// makes only unturned ones. The last test pins how the screen and a clip combine into the visible
// area.
struct CullCase {
    const char* name;
    Kind kind;
    Rect rect;              // canvas units, unturned
    bool shows;
    Vec2 outline{};         // (0, 0): none
    // Only a pointer is kept, so the clip must outlive the row; the rows point at the
    // namespace-scope constants below.
    const Rect* clip = nullptr;
};

void PrintTo(const CullCase& c, std::ostream* os) { *os << c.name; }

DrawCommand CommandOf(const CullCase& c) {
    DrawCommand command;
    command.kind = c.kind;
    // The position goes into the translation and local starts at 0, so a check that ignored the
    // world matrix would take the rows off the screen for visible ones and fail.
    command.world = {1, 0, 0, 1, c.rect.x, c.rect.y};
    command.local = {0, 0, c.rect.width, c.rect.height};
    command.outline.on = c.outline.x != 0 || c.outline.y != 0;
    command.outline.distance = c.outline;
    if (c.clip) {
        command.clipped = true;
        command.clip = *c.clip;
    }
    return command;
}

class Culling : public ::testing::TestWithParam<CullCase> {};

TEST_P(Culling, LeavesOutWhatCannotShow) { EXPECT_EQ(CanShow(CommandOf(GetParam())), GetParam().shows); }

const Rect kLowerLeftClip{0, 0, 200, 200};
const Rect kClipOffTheLeft{-300, 0, 200, 200};

// Touching is not showing: a 50-wide quad at x = -50 ends at 0 and is left out, while one at -40
// ends at 10 and shows. With a 3-unit outline the quad at -52 ends at -2 and reaches 1, but the
// one at -60 only reaches -7. Cubes, blurs and pointers show even at -900, so their rectangle must
// not decide.
INSTANTIATE_TEST_SUITE_P(
    Edges, Culling,
    ::testing::Values(CullCase{"InsideTheScreen", Kind::Quad, {100, 100, 50, 50}, true},
                      CullCase{"PartlyPastTheLeftEdge", Kind::Quad, {-40, 100, 50, 50}, true},
                      CullCase{"OnlyTouchingTheLeftEdge", Kind::Quad, {-50, 100, 50, 50}, false},
                      CullCase{"WhollyPastTheLeftEdge", Kind::Quad, {-60, 100, 50, 50}, false},
                      CullCase{"PastTheRightEdge", Kind::Quad, {720, 100, 50, 50}, false},
                      CullCase{"PartlyPastTheTop", Kind::Quad, {100, 1270, 50, 50}, true},
                      CullCase{"AboveTheTop", Kind::Quad, {100, 1290, 50, 50}, false},
                      CullCase{"BelowTheBottom", Kind::Quad, {100, -200, 50, 50}, false},
                      CullCase{"OutlineReachingIn", Kind::Quad, {-52, 100, 50, 50}, true, {3, -3}},
                      CullCase{"OutlineStillOutside", Kind::Quad, {-60, 100, 50, 50}, false, {3, -3}},
                      CullCase{"InsideItsClip", Kind::Quad, {50, 50, 50, 50}, true, {}, &kLowerLeftClip},
                      CullCase{"PartlyInsideItsClip", Kind::Quad, {180, 180, 50, 50}, true, {}, &kLowerLeftClip},
                      CullCase{"OnTheScreenOutsideItsClip", Kind::Quad, {300, 300, 50, 50}, false, {},
                               &kLowerLeftClip},
                      CullCase{"InAClipThatIsOffTheScreen", Kind::Quad, {-250, 50, 50, 50}, false, {},
                               &kClipOffTheLeft},
                      CullCase{"CutoutBelowTheBottom", Kind::Cutout, {0, -1400, 720, 1280}, false},
                      CullCase{"CubeFarOff", Kind::Cube, {-900, 100, 50, 50}, true},
                      CullCase{"BlurFarOff", Kind::Blur, {-900, 100, 50, 50}, true},
                      CullCase{"PointerFarOff", Kind::Pointer, {-900, 100, 50, 50}, true}),
    [](const ::testing::TestParamInfo<CullCase>& info) { return std::string(info.param.name); });

TEST(CullingTurned, ATurnedCornerThatReachesInShows) {
    // A 100-unit square turned 45 degrees about its centre, 60 units left of
    // the screen: upright it would end 10 units short of the edge.
    const float c = std::cos(0.785398f), s = std::sin(0.785398f);
    DrawCommand square;
    // local is centred on the origin, so the turn is about the middle and tx, ty place that
    // middle. Half the diagonal is 70.7, so at x = -60 the corner reaches 10.7 units in.
    square.world = {c, s, -s, c, -60, 640};
    square.local = {-50, -50, 100, 100};
    EXPECT_TRUE(CanShow(square));
    square.world.tx = -80;  // the corner reaches -80 + 70.7: still outside
    EXPECT_FALSE(CanShow(square));
}

TEST(CullingArea, IsTheScreenCutByTheClip) {
    DrawCommand command;
    EXPECT_EQ(ShownArea(command), (Rect{0, 0, 720, 1280}));
    command.clipped = true;
    command.clip = {600, 1200, 300, 300};
    // The clip runs on to x = 900 and y = 1500; the screen ends at 720 and 1280, which leaves 120
    // x 80.
    EXPECT_EQ(ShownArea(command), (Rect{600, 1200, 120, 80}));
}

}  // namespace
