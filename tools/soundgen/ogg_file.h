// Writes a sound as an Ogg Vorbis file at the game's rate, with the sound's
// channel count. Vorbis keeps the exact length, so loops stay whole.
#pragma once

#include <filesystem>
#include <string>

#include "sound.h"

namespace soundgen {

// Replaces the file at `path`. `quality` is Vorbis's variable-rate scale,
// from -0.1 (smallest) to 1 (best).
// The same sound and quality always give the same bytes. False, with
// `error` set, when the sound cannot be encoded or the file written.
bool WriteOgg(const std::filesystem::path& path, const Sound& sound, float quality, std::string& error);

}  // namespace soundgen
