// Cutout commands in the SDL backend: the cover's rectangle less the circle
// of its hole, as triangles.
#pragma once

#include "platform/backends/sdl/sdl_mesh.h"

namespace tw {

struct DrawCommand;

// Draws a Cutout command of a CutoutCover; `mesh` is working space.
void DrawCutout(SDL_Renderer* renderer, const DrawCommand& cutout, Mesh& mesh);

}  // namespace tw
