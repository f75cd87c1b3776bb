// The SDL backend's main loop: a window, its input, sound and drawing.
#pragma once

#include <string>

#include "platform/app/app.h"

namespace tw {

// Runs the game from `firstScene` until the window is closed; returns the
// exit code.
int RunWindow(const Options& options, const std::string& firstScene);

}  // namespace tw
