// A sound being made: samples in [-1, 1] at the game's rate, one channel or
// two interleaved (left, right).
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// The whole frames in `seconds`, rounded to the nearest.
size_t FramesIn(double seconds);

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved when stereo

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Scales the sound so that its loudest sample sits at `peakDb` dBFS. A
// silent sound stays silent.
void SetPeak(Sound& sound, double peakDb);

}  // namespace soundgen
