#include "platform/ads/simulation.h"

#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"

namespace tw::ads {

namespace {
SimulationSettings settings;
uint64_t drawn = 0;  // numbers drawn since the start

// SplitMix64: a well-mixed number for each position of the sequence, so
// the n-th draw of a run depends only on the seed and n.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

void Simulation::Configure(const SimulationSettings& s) { settings = s; }

const SimulationSettings& Simulation::Settings() { return settings; }

void Simulation::Reset() {
    settings = SimulationSettings{};
    drawn = 0;
    MobileAds::Reset();
    VideoAds::Reset();
}

double Simulation::Draw() {
    uint64_t bits = Mix((static_cast<uint64_t>(settings.seed) << 32) ^ drawn++);
    return static_cast<double>(bits >> 11) * 0x1.0p-53;  // 53 random bits: [0, 1)
}

std::string Simulation::DrawLoadFailure() {
    bool filled = Draw() < settings.fillRate;
    if (settings.failAll) return "Network error (every load is set to fail)";
    return filled ? "" : "No fill";
}

}  // namespace tw::ads
