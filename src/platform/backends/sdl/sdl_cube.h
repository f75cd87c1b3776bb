// Cube commands in the SDL backend: the faces of a Cube that look at the
// viewer, back to front, each a colour or a tinted picture.
#pragma once

#include "platform/backends/sdl/sdl_mesh.h"

namespace tw {

struct DrawCommand;
class PictureCache;

// Draws a Cube command; `mesh` is working space.
void DrawCube(SDL_Renderer* renderer, const DrawCommand& cube, PictureCache& pictures, Mesh& mesh);

}  // namespace tw
