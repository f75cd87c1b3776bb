// The game's icon: three word cards fanned out on the night background,
// the middle one amber (the card to act on), the outer two cream, each
// with a line or two of "text". Drawn from shapes at any size; small sizes
// leave the text lines out, which would only blur at a few pixels.
#pragma once

#include "platform/render/pixels.h"

namespace icongen {

// The icon as size × size RGBA pixels.
tw::Pixels DrawIcon(int size);

}  // namespace icongen
