#include "platform/backends/sdl/sdl_cutout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/draw_list.h"
#include "platform/ui/cutout_cover.h"

namespace tw {

namespace {

constexpr int kCircleSegments = 64;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec2 kNoTexture[4] = {};

// Where the ray from `from` along `d` runs inside `r`: the distances at
// which it enters and leaves, and the point where it leaves, put exactly on
// the side it crosses (so that pieces beside that side meet it without a
// seam). False when it misses. The rectangle is taken a hair larger, so
// rays through its corners count as hits.
struct RayHit {
    float enter, leave;
    Vec2 exit;
};
bool RayInRect(Vec2 from, Vec2 d, Rect r, RayHit& hit) {
    constexpr float kSlack = 1e-3f;
    hit.enter = -INFINITY;
    hit.leave = INFINITY;
    int leaveAxis = -1;
    float leaveAt = 0;
    const float origin[2] = {from.x, from.y}, dir[2] = {d.x, d.y};
    const float lo[2] = {r.x, r.y}, hi[2] = {r.x + r.width, r.y + r.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(dir[axis]) < 1e-9f) {
            if (origin[axis] < lo[axis] - kSlack || origin[axis] > hi[axis] + kSlack) return false;
            continue;
        }
        float t0 = (lo[axis] - kSlack - origin[axis]) / dir[axis], t1 = (hi[axis] + kSlack - origin[axis]) / dir[axis];
        hit.enter = std::max(hit.enter, std::min(t0, t1));
        if (std::max(t0, t1) < hit.leave) {
            hit.leave = std::max(t0, t1);
            leaveAxis = axis;
            leaveAt = dir[axis] > 0 ? hi[axis] : lo[axis];
        }
    }
    if (hit.leave < std::max(hit.enter, 0.f)) return false;
    hit.exit = from + d * hit.leave;
    if (leaveAxis == 0) hit.exit.x = leaveAt;
    else if (leaveAxis == 1) hit.exit.y = leaveAt;
    return true;
}

// The angles of the rays that cut the area into wedges: the circle's
// segments plus the rectangle's corners, so that within one wedge each
// side of the rectangle is straight.
int WedgeAngles(Rect r, Vec2 centre, std::array<float, kCircleSegments + 4>& angles) {
    int n = 0;
    for (int k = 0; k < kCircleSegments; ++k) angles[n++] = -kPi + 2 * kPi * k / kCircleSegments;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (Vec2 c : corners)
        if (c.x != centre.x || c.y != centre.y) angles[n++] = std::atan2(c.y - centre.y, c.x - centre.x);
    std::sort(angles.begin(), angles.begin() + n);
    return n;
}

// The part of `area` outside the circle, as one quadrilateral a wedge:
// along each ray it runs from the circle (or where the ray enters the
// area, if later) to where the ray leaves it.
void AddAroundCircle(Rect area, Vec2 centre, float radius, const Affine& world, SDL_Color color, Mesh& mesh) {
    std::array<float, kCircleSegments + 4> angles;
    int n = WedgeAngles(area, centre, angles);
    for (int k = 0; k < n; ++k) {
        float a = angles[k], b = k + 1 < n ? angles[k + 1] : angles[0] + 2 * kPi;
        if (b - a < 1e-6f) continue;
        Vec2 da{std::cos(a), std::sin(a)}, db{std::cos(b), std::sin(b)};
        RayHit ha, hb;
        if (!RayInRect(centre, da, area, ha) || !RayInRect(centre, db, area, hb)) continue;
        float innerA = std::min(std::max(ha.enter, radius), ha.leave);
        float innerB = std::min(std::max(hb.enter, radius), hb.leave);
        if (innerA >= ha.leave && innerB >= hb.leave) continue;  // all hole
        const Vec2 corners[4] = {world.Apply(centre + da * innerA), world.Apply(ha.exit), world.Apply(hb.exit),
                                 world.Apply(centre + db * innerB)};
        mesh.AddQuad(corners, kNoTexture, color);
    }
}

}  // namespace

void DrawCutout(SDL_Renderer* renderer, const DrawCommand& cutout, Mesh& mesh) {
    if (!cutout.graphic || !cutout.graphic->Type().IsA(CutoutCover::StaticType())) return;
    const auto& cover = static_cast<const CutoutCover&>(*cutout.graphic);
    // Work in the cover's own units, where its rectangle is upright.
    Affine toLocal;
    if (!cutout.world.Invert(toLocal)) return;
    const Affine& world = cutout.world;
    Vec2 centre = toLocal.Apply(cover.holeCenter);
    float radius = std::max(0.f, cover.holeRadius) / std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
    const Rect& r = cutout.local;
    SDL_Color color = ToSdlColor(cutout.color);

    // Outside the square about the hole the cover is four plain bands; only
    // the square is cut around the circle, which keeps every triangle small.
    Rect square = Intersect(r, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
    mesh.Clear();
    if (square.width <= 0 || square.height <= 0) {
        mesh.AddRect(r, world, r, color, {}, true);
    } else {
        float top = square.y + square.height, right = square.x + square.width;
        mesh.AddRect({r.x, r.y, r.width, square.y - r.y}, world, r, color, {}, true);
        mesh.AddRect({r.x, top, r.width, r.y + r.height - top}, world, r, color, {}, true);
        mesh.AddRect({r.x, square.y, square.x - r.x, square.height}, world, r, color, {}, true);
        mesh.AddRect({right, square.y, r.x + r.width - right, square.height}, world, r, color, {}, true);
        AddAroundCircle(square, centre, radius, world, color, mesh);
    }
    mesh.Draw(renderer, nullptr);
}

}  // namespace tw
