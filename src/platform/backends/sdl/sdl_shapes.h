// Quad commands in the SDL backend: a plain colour or a tinted picture over
// the command's rectangle, with rounded corners, the share a fill shows and
// an outline, turned and scaled by the command's world map.
#pragma once

#include <span>

#include "platform/backends/sdl/sdl_mesh.h"
#include "platform/render/shape_geometry.h"

namespace tw {

struct DrawCommand;

class ShapeDrawer {
public:
    // Draws a Quad command (or the pointer's), textured by `picture` when
    // it is not null. The outline's four copies go behind the shape. Fills
    // may leave out the pixels that are painted over later (Overdraw):
    // `overOutline` for the outline (the face's own included), `overFace`
    // for the face.
    void DrawQuad(SDL_Renderer* renderer, const DrawCommand& quad, SDL_Texture* picture,
                  std::span<const SDL_Rect> overOutline = {}, std::span<const SDL_Rect> overFace = {});

private:
    // Kept between commands so that drawing allocates nothing once warm.
    Polygon shape_;
    Polygon pieces_[2];
    FillScratch scratch_;
    Mesh mesh_;
};

}  // namespace tw
