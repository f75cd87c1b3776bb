// The font the game would find on this machine, for tests that measure or
// draw with it. They skip when there is none (./test installs one).
#pragma once

#include <string>

#include "platform/backends/sdl/font_finder.h"

inline bool FindSystemFont(tw::FontFaces& faces) {
    std::string error;
    return tw::FindFont("", tw::SystemFonts(), faces, error);
}
