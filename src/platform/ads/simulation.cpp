#include "platform/ads/simulation.h"

#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"
#include "platform/core/time.h"

namespace tw::ads {

namespace {
SimulationSettings settings;
uint64_t drawn = 0;  // numbers drawn since the start
bool capStarted = false;
double capStartedAt = 0;  // real time of the last capped advert's close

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
    capStarted = false;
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

void Simulation::StartCap() {
    capStarted = true;
    capStartedAt = Time::RealTime();
}

bool Simulation::CapRunning() {
    return capStarted && Time::RealTime() < capStartedAt + settings.interstitialCap;
}

}  // namespace tw::ads
