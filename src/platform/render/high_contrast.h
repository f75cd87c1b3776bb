// High contrast: the reader's setting that recolours a frame's draw list
// after it is built, so every scene reads better without templates of its
// own. Dark colours go darker and light ones lighter; every label reaches
// 4.5:1 against the face it stands on (else it turns white or black,
// whichever reads); outlined faces (the reply slots) get a light or dark
// edge, and opaque faces that take taps (cards, buttons) get one too, so
// they stand out from the night background they sit on.
#pragma once

#include "platform/core/math.h"

namespace tw {

class DrawList;

// What high contrast makes of one colour (alpha kept).
Color StrongerColor(Color color);

// Recolours `list` in place (the frame calls it when the setting is on).
void ApplyHighContrast(DrawList& list);

}  // namespace tw
