/*
 * Converts seconds to frame counts and scales all channels by one factor, which preserves their
 * balance.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

void SetPeak(Sound& sound, double peakDb) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    // Silence would divide by zero below.
    if (peak == 0) return;
    const auto scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : sound.samples) s *= scale;
}

}  // namespace soundgen
