// Turns a draw list into pixels with an SDL renderer whose logical size is
// the canvas.
#pragma once

struct SDL_Renderer;

namespace tw {

class DrawList;

void DrawFrame(SDL_Renderer* renderer, const DrawList& frame);

}  // namespace tw
