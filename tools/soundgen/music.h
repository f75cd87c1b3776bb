// The game's music, "Game": a calm piece in A minor, a bell-like melody
// over a soft pad and bass, with echo and reverb; stereo, looping without a
// seam.
#pragma once

#include "sound.h"

namespace soundgen {

// Eight bars of 4/4 at 64 beats a minute: exactly 30 s.
constexpr double kMusicBeatsPerMinute = 64;
constexpr int kMusicBars = 8;

Sound GameMusic();

}  // namespace soundgen
