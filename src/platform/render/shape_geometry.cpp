#include "platform/render/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }
Vec2 TurnLeft(Vec2 v) { return {-v.y, v.x}; }
Vec2 TurnRight(Vec2 v) { return {v.y, -v.x}; }

// Where a radial fill turns about, on the unit square, and the middle and
// width of the whole turn it sweeps at amount 1 (radians).
struct Sweep {
    Vec2 origin;
    float middle;
    float span;
};

Sweep RadialSweep(FillMethod method, int origin) {
    switch (method) {
        case FillMethod::Radial90: {
            // Corners 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right,
            // each sweeping the quarter that points into the square.
            static constexpr Vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kMiddles[4] = {45, -45, -135, 135};
            return {kCorners[origin], kMiddles[origin] * kPi / 180, kPi / 2};
        }
        case FillMethod::Radial180: {
            // Edge centres 0 bottom, 1 left, 2 top, 3 right, sweeping inwards.
            static constexpr Vec2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kMiddles[4] = {90, 0, -90, 180};
            return {kEdges[origin], kMiddles[origin] * kPi / 180, kPi};
        }
        default: {
            // From the centre, starting towards 0 bottom, 1 right, 2 top, 3 left:
            // the middle of the whole turn lies opposite the start.
            static constexpr float kStarts[4] = {-90, 0, 90, 180};
            return {{0.5f, 0.5f}, (kStarts[origin] + 180) * kPi / 180, 2 * kPi};
        }
    }
}

// The wedge [from, to] (counter-clockwise, at most half a turn) of `in`
// about `origin`.
void ClipToWedge(const Polygon& in, Vec2 origin, float from, float to, Polygon& half, Polygon& out) {
    ClipToHalfPlane(in, origin, TurnLeft(Direction(from)), half);
    ClipToHalfPlane(half, origin, TurnRight(Direction(to)), out);
}

int RadialPieces(const Polygon& unit, const FillDraw& fill, Polygon (&pieces)[2], Polygon& half) {
    Sweep sweep = RadialSweep(fill.method, fill.origin);
    float shown = fill.amount * sweep.span;
    // Clockwise fills grow from the sweep's counter-clockwise end backwards.
    float from = fill.clockwise ? sweep.middle + sweep.span / 2 - shown : sweep.middle - sweep.span / 2;
    float to = from + shown;
    if (shown <= kPi) {
        ClipToWedge(unit, sweep.origin, from, to, half, pieces[0]);
        return 1;
    }
    float middle = (from + to) / 2;
    ClipToWedge(unit, sweep.origin, from, middle, half, pieces[0]);
    ClipToWedge(unit, sweep.origin, middle, to, half, pieces[1]);
    return 2;
}

int StraightPieces(const Polygon& unit, const FillDraw& fill, Polygon& out) {
    float a = fill.amount;
    bool horizontal = fill.method == FillMethod::Horizontal;
    Vec2 axis = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    // Origin 0 grows from the left (bottom), origin 1 from the right (top).
    if (fill.origin == 0) ClipToHalfPlane(unit, axis * a, axis * -1.f, out);
    else ClipToHalfPlane(unit, axis * (1 - a), axis, out);
    return 1;
}

}  // namespace

int CornerSegments(float screenRadius) {
    int segments = static_cast<int>(std::ceil(screenRadius * kPi / 2 / 3));
    return std::clamp(segments, 2, 32);
}

Vec2 ArcPoint(int corner, int k, int segments) {
    // The ends lie exactly on the sides, so shapes that share them meet
    // without a gap even where a renderer snaps points to pixels.
    static constexpr Vec2 kStarts[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    if (k == 0) return kStarts[corner];
    if (k == segments) return kStarts[(corner + 1) % 4];
    return Direction(kPi + corner * kPi / 2 + k * (kPi / 2) / segments);
}

void RoundedRect(Rect rect, float radius, int segments, Polygon& out) {
    out.clear();
    float r = std::min({radius, rect.width / 2, rect.height / 2});
    if (r <= 0 || segments < 1) {
        out.insert(out.end(), {{rect.x, rect.y},
                               {rect.x + rect.width, rect.y},
                               {rect.x + rect.width, rect.y + rect.height},
                               {rect.x, rect.y + rect.height}});
        return;
    }
    // Corner centres counter-clockwise from the lower-left, each arc
    // starting where the previous side ends.
    const Vec2 centres[4] = {{rect.x + r, rect.y + r},
                             {rect.x + rect.width - r, rect.y + r},
                             {rect.x + rect.width - r, rect.y + rect.height - r},
                             {rect.x + r, rect.y + rect.height - r}};
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= segments; ++k) out.push_back(centres[corner] + ArcPoint(corner, k, segments) * r);
}

void ClipToHalfPlane(const Polygon& in, Vec2 point, Vec2 inward, Polygon& out) {
    out.clear();
    size_t n = in.size();
    for (size_t k = 0; k < n; ++k) {
        Vec2 p = in[k], q = in[(k + 1) % n];
        float dp = Dot(p - point, inward), dq = Dot(q - point, inward);
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    if (out.size() < 3) out.clear();
}

int FillPieces(const Polygon& shape, Rect local, const FillDraw& fill, Polygon (&pieces)[2],
               FillScratch& scratch) {
    if (!fill.filled || fill.amount >= 1) {
        pieces[0] = shape;
        return 1;
    }
    if (fill.amount <= 0 || local.width <= 0 || local.height <= 0) return 0;
    // Work on the unit square, where the fill's shares and angles are defined.
    scratch.unit.clear();
    for (Vec2 p : shape) scratch.unit.push_back({(p.x - local.x) / local.width, (p.y - local.y) / local.height});
    int count = fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical
                    ? StraightPieces(scratch.unit, fill, pieces[0])
                    : RadialPieces(scratch.unit, fill, pieces, scratch.half);
    for (int k = 0; k < count; ++k)
        for (Vec2& p : pieces[k]) p = {local.x + p.x * local.width, local.y + p.y * local.height};
    return count;
}

float PolygonArea(const Polygon& polygon) {
    float twice = 0;
    for (size_t k = 0; k < polygon.size(); ++k) {
        Vec2 p = polygon[k], q = polygon[(k + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

}  // namespace tw
