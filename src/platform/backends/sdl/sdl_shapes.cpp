/*
 * Turns one quad command into mesh geometry and draws it in two passes, the outline and then the
 * face. A shape shown whole goes to the mesh as a rounded rectangle, while a partial fill is cut
 * once into convex pieces that both passes use. The member buffers are overwritten by each call.
 */
#include "platform/backends/sdl/sdl_shapes.h"

#include <cmath>

#include "platform/render/draw_list.h"

namespace tw {

namespace {

// How many canvas pixels one local unit spans (its average stretch).
float PixelsPerUnit(const Affine& world) { return std::sqrt(std::fabs(world.a * world.d - world.b * world.c)); }

bool ShowsWhole(const FillDraw& fill) { return !fill.filled || fill.amount >= 1; }

}  // namespace

void ShapeDrawer::DrawQuad(SDL_Renderer* renderer, const DrawCommand& quad, SDL_Texture* picture,
                           std::span<const SDL_Rect> overOutline, std::span<const SDL_Rect> overFace) {
    const Rect& local = quad.local;
    if (local.width <= 0 || local.height <= 0 || (quad.fill.filled && quad.fill.amount <= 0)) return;
    // The corners are divided by their radius on screen: a local radius of 10 under a plain scale
    // of 2 counts as 20.
    int segments = CornerSegments(quad.cornerRadius * PixelsPerUnit(quad.world));
    int count = 0;
    mesh_.SetCornerRows(DrawsWholePixels(renderer));
    if (!ShowsWhole(quad.fill)) {
        RoundedRect(local, quad.cornerRadius, segments, shape_);
        count = FillPieces(shape_, local, quad.fill, pieces_, scratch_);
        if (count == 0) return;
    }
    // The whole shape is laid out in pieces that suit the software renderer;
    // a filled share is a polygon or two.
    auto add = [&](SDL_Color color, Vec2 offset) {
        if (ShowsWhole(quad.fill))
            mesh_.AddRoundedRect(local, quad.cornerRadius, segments, quad.world, local, color, offset, !picture);
        else
            for (int k = 0; k < count; ++k) mesh_.AddConvex(pieces_[k], quad.world, local, color, offset);
    };
    if (quad.outline.on && quad.outline.color.a > 0) {
        mesh_.Clear();
        SDL_Color color = ToSdlColor(quad.outline.color);
        Vec2 d = quad.outline.distance;
        // The four copies share one mesh and one draw call; a distance of (2, 1) gives offsets (2,
        // 1), (2, -1), (-2, 1) and (-2, -1).
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) add(color, offset);
        mesh_.Draw(renderer, picture, overOutline);
    }
    // The outline has to be drawn by now, since the face reuses the same mesh.
    mesh_.Clear();
    add(ToSdlColor(quad.color), {});
    mesh_.Draw(renderer, picture, overFace);
}

}  // namespace tw
