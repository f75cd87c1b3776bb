// Culling: a draw command that cannot leave a pixel on the screen, or
// inside the clip it is drawn in, is left out of the frame, so a frame
// costs what it shows rather than what exists (cards below the screen's
// edge, a list scrolled past its mask). Hit testing does not use it.
#pragma once

#include "platform/core/math.h"

namespace tw {

struct DrawCommand;

// Where a command can draw, in canvas units: the screen, cut by its clip.
Rect ShownArea(const DrawCommand& command);

// The canvas rectangle a command's pixels stay within, outline included.
// False for the kinds whose pixels are not bound to their rectangle (cubes,
// the blur, the pointer) and for text that a mesh effect may move.
bool DrawnExtent(const DrawCommand& command, Rect& extent);

// Whether the command can leave a pixel in its shown area; a command of
// unknown extent always can.
bool CanShow(const DrawCommand& command);

}  // namespace tw
