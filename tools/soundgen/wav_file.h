// Writes a sound as a WAV file: 16-bit PCM, little-endian, at the game's
// rate, with the sound's channel count.
#pragma once

#include <filesystem>
#include <string>

#include "sound.h"

namespace soundgen {

// Replaces the file at `path`. Samples outside [-1, 1] are clipped. False,
// with `error` set, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Sound& sound, std::string& error);

}  // namespace soundgen
