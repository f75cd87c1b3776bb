#include "platform/backends/sdl/sdl_cutout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/shape_geometry.h"
#include "platform/ui/cutout_cover.h"

namespace tw {

namespace {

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

float PerpDot(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A ray from the hole's centre: its direction and how far the hole reaches
// along it.
struct HoleRay {
    float angle;
    Vec2 dir;
    float reach;
};

// How far along `dir` from `centre` the edge of the convex `hole` (which
// holds `centre`) lies.
float ReachAlong(const Polygon& hole, Vec2 centre, Vec2 dir) {
    float reach = 0;
    for (size_t i = 0; i < hole.size(); ++i) {
        const Vec2 p = hole[i] - centre, edge = hole[(i + 1) % hole.size()] - hole[i];
        const float denominator = PerpDot(dir, edge);
        if (std::fabs(denominator) < 1e-12f) continue;
        const float t = PerpDot(p, edge) / denominator, s = PerpDot(p, dir) / denominator;
        if (t > 0 && s >= -1e-4f && s <= 1 + 1e-4f) reach = std::max(reach, t);
    }
    return reach;
}

// The rays that cut `square` into wedges around the hole: through every
// corner of the hole's outline and of the square, so that within one wedge
// the hole's edge and each side of the square are straight. Sorted by
// angle.
void WedgeRays(const Polygon& hole, Vec2 centre, Rect square, std::vector<HoleRay>& rays) {
    rays.clear();
    for (Vec2 v : hole) {
        const Vec2 to = v - centre;
        const float length = to.Length();
        if (length > 0) rays.push_back({std::atan2(to.y, to.x), to * (1 / length), length});
    }
    const Vec2 corners[4] = {{square.x, square.y},
                             {square.x + square.width, square.y},
                             {square.x + square.width, square.y + square.height},
                             {square.x, square.y + square.height}};
    for (Vec2 c : corners) {
        const Vec2 to = c - centre;
        const float length = to.Length();
        if (length == 0) continue;
        const Vec2 dir = to * (1 / length);
        rays.push_back({std::atan2(to.y, to.x), dir, ReachAlong(hole, centre, dir)});
    }
    std::sort(rays.begin(), rays.end(), [](const HoleRay& a, const HoleRay& b) { return a.angle < b.angle; });
}

// The part of `area` outside the hole, as one quadrilateral a wedge: along
// each ray it runs from the hole's edge (or where the ray enters the area,
// if later) to where the ray leaves it.
void AddAroundHole(Rect area, Vec2 centre, const std::vector<HoleRay>& rays, const Affine& world, SDL_Color color,
                   Mesh& mesh) {
    const size_t n = rays.size();
    for (size_t k = 0; k < n; ++k) {
        const HoleRay& a = rays[k];
        const HoleRay& b = rays[(k + 1) % n];
        if (k + 1 < n && b.angle - a.angle < 1e-6f) continue;
        RayHit ha, hb;
        if (!RayInRect(centre, a.dir, area, ha) || !RayInRect(centre, b.dir, area, hb)) continue;
        float innerA = std::min(std::max(ha.enter, a.reach), ha.leave);
        float innerB = std::min(std::max(hb.enter, b.reach), hb.leave);
        if (innerA >= ha.leave && innerB >= hb.leave) continue;  // all hole
        const Vec2 corners[4] = {world.Apply(centre + a.dir * innerA), world.Apply(ha.exit), world.Apply(hb.exit),
                                 world.Apply(centre + b.dir * innerB)};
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
    const Rect& r = cutout.local;
    const float scale = std::sqrt(std::fabs(world.a * world.d - world.b * world.c));  // canvas units a local one
    const HoleShape shape = cover.Hole(BoundingBox(Corners(world, r)));
    const Rect hole = BoundingBox(Corners(toLocal, shape.rect));
    SDL_Color color = ToSdlColor(cutout.color);

    // Outside the box about the hole the cover is four plain bands; only
    // the box is cut around the hole, which keeps every triangle small.
    const Rect square = shape.Empty() ? Rect{} : Intersect(r, hole);
    mesh.Clear();
    if (square.width <= 0 || square.height <= 0) {
        mesh.AddRect(r, world, r, color, {}, true);
    } else {
        float top = square.y + square.height, right = square.x + square.width;
        mesh.AddRect({r.x, r.y, r.width, square.y - r.y}, world, r, color, {}, true);
        mesh.AddRect({r.x, top, r.width, r.y + r.height - top}, world, r, color, {}, true);
        mesh.AddRect({r.x, square.y, square.x - r.x, square.height}, world, r, color, {}, true);
        mesh.AddRect({right, square.y, r.x + r.width - right, square.height}, world, r, color, {}, true);
        // Kept between frames: the overlay draws its cover every frame.
        static Polygon outline;
        static std::vector<HoleRay> rays;
        RoundedRect(hole, shape.cornerRadius / scale, CornerSegments(shape.cornerRadius), outline);
        WedgeRays(outline, hole.Center(), square, rays);
        AddAroundHole(square, hole.Center(), rays, world, color, mesh);
    }
    mesh.Draw(renderer, nullptr);
}

}  // namespace tw
