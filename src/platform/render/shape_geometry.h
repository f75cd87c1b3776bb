// The outlines of what a Quad command covers, as convex polygons in the
// command's local units: a rectangle with rounded corners, and the share of
// it that a filled image shows. Pure geometry, so it is tested without a
// renderer; the backend turns the polygons into triangle fans.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/image_fill.h"

namespace tw {

// Corners in counter-clockwise order (y up). Convex.
using Polygon = std::vector<Vec2>;

// Straight segments per rounded corner for a radius of `screenRadius`
// canvas pixels: short enough (about 3 pixels) to look round at 720 x 1280.
int CornerSegments(float screenRadius);

// A point of a rounded corner's arc, on the unit circle about the corner's
// centre: corner 0 lower-left, 1 lower-right, 2 upper-right, 3 upper-left
// (counter-clockwise), k from 0 (where the previous side ends) to
// `segments` (where the next side starts).
Vec2 ArcPoint(int corner, int k, int segments);

// `rect` with its corners rounded by `radius` (clamped to half the shorter
// side; 0 or less: square corners), each corner cut into `segments`
// straight pieces. Replaces `out`'s contents.
void RoundedRect(Rect rect, float radius, int segments, Polygon& out);

// Keeps the part of the convex polygon `in` on the side of the line through
// `point` that `inward` points to. Replaces `out`'s contents.
void ClipToHalfPlane(const Polygon& in, Vec2 point, Vec2 inward, Polygon& out);

// The pieces of `shape` (convex, inside `local`) that `fill` shows: none
// at amount 0, the whole shape when not filled or full, else one piece, or
// two for a radial share wider than half a turn. Radial angles are taken on
// the rectangle's own unit square, so half of a Radial90 ends on the
// diagonal whatever the rectangle's proportions. Returns the number of
// pieces written to `pieces`.
struct FillScratch {
    Polygon unit, half;  // working space, kept to spare allocations
};
int FillPieces(const Polygon& shape, Rect local, const FillDraw& fill, Polygon (&pieces)[2],
               FillScratch& scratch);

// The area of a polygon (counter-clockwise: positive).
float PolygonArea(const Polygon& polygon);

}  // namespace tw
