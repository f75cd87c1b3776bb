// The headless backend's main loop: no window, a fixed 60 Hz clock, input
// from a script (the driver), frames drawn offscreen for `shot`. Nothing is
// handed to the system: addresses are only remembered.
#pragma once

#include <string>

#include "platform/app/app.h"

namespace tw {

// Runs the game from `firstScene` until the script ends; returns the exit
// code (0 when every command succeeded).
int RunHeadless(const Options& options, const std::string& firstScene);

}  // namespace tw
