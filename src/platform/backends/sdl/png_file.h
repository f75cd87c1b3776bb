// PNG files to and from Pixels, through SDL_image. Paths are file-system
// paths, as given (relative ones to the working folder).
#pragma once

#include <string>

#include "platform/render/pixels.h"

namespace tw {

// Reads any picture SDL_image knows (PNG, JPEG, ...) as RGBA. False, with
// the reason in `error`, when it cannot.
bool ReadPng(const std::string& path, Pixels& out, std::string& error);

// Writes `pixels` as a PNG file, replacing one that is there. False, with
// the reason in `error`, when it cannot.
bool WritePng(const std::string& path, const Pixels& pixels, std::string& error);

}  // namespace tw
