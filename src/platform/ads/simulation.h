// The simulated advert services: two small services of the game's own that
// behave like the mobile advert libraries a phone build uses (see
// mobile_ads.h and video_ads.h), so the advert controllers run, and can be
// tested, on any desktop. An advert loads after a delay, succeeds by a fill
// rate drawn from a seeded random (runs are repeatable), and shows as the
// game's own full-screen house advert (house_advert.h). Like a real
// network, it caps how often an interstitial is ready. Every event is
// handed to the main thread and comes out at the start of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw::ads {

// A placement of the second service, as configured at the service.
struct Placement {
    std::string name;
    bool skippable = true;  // the close button shows from the start
    bool capped = true;     // under the interstitial cap, like an interstitial
};

struct SimulationSettings {
    float loadDelay = 2;     // seconds of real time from a load to its result
    float fillRate = 1;      // share of loads that succeed, 0..1
    bool failAll = false;    // every load fails
    float countdown = 5;     // seconds an advert runs before it counts as watched
    // Seconds of real time after an interstitial (or a capped placement)
    // closes during which no other is ready, whichever service holds it.
    float interstitialCap = 180;
    uint32_t seed = 1;       // of the random behind the fill rate and the texts
    bool videoAdsSupported = true;  // the second service's platform test
    std::string rewardType = "Hint";  // what a watched rewarded video pays
    double rewardAmount = 1;
    std::vector<Placement> placements{{"video", true, true}, {"rewardedVideo", false, false}};
};

class Simulation {
public:
    // Takes effect for loads and shows that start afterwards; the random
    // keeps its place, so configuring twice changes nothing.
    static void Configure(const SimulationSettings& settings);
    static const SimulationSettings& Settings();
    // Back to the start-up state: default settings, the random from its
    // start, no cap running, both services uninitialised, no advert loaded
    // or pending.
    // Tests call it beside Frame::Reset.
    static void Reset();

    // --- for the services ---
    // The next number of the seeded random, in [0, 1).
    static double Draw();
    // Why a load fails now ("" when it succeeds), by the fill rate and the
    // fail-all switch; draws once.
    static std::string DrawLoadFailure();
    // A capped advert has closed: the interstitial cap runs from now.
    static void StartCap();
    // Whether the interstitial cap is running now (capped adverts are not ready).
    static bool CapRunning();
};

}  // namespace tw::ads
