// VideoAds: the second simulated advert service: video adverts by
// placement name. Once initialised, it loads every placement of the
// simulation settings by itself, retries a failed load after the load
// delay, and loads a placement again after each showing. A skippable
// placement shows its close button from the start (closing early is
// Skipped); any other only after the countdown. A capped placement is not
// ready while the interstitial cap runs (simulation.h). Results come on
// the main thread, at the start of a frame.
#pragma once

#include <functional>
#include <string>

namespace tw::ads {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAds {
public:
    // The simulation's platform test (SimulationSettings::videoAdsSupported).
    static bool IsSupported();
    // Starts the service for the game and begins loading its placements.
    // Ignored when already started, or unsupported; an empty id is refused
    // (logged) and nothing ever gets ready.
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    // The placement has an advert loaded, is not showing, and is not held
    // back by the cap.
    static bool IsReady(const std::string& placement);
    // Shows the placement's advert; `resultHandler` gets Finished (watched
    // to the end), Skipped (closed early) or Failed (not ready, or another
    // advert on screen).
    static void Show(const std::string& placement, std::function<void(ShowResult)> resultHandler);

    // Not started, nothing loaded or pending (Simulation::Reset).
    static void Reset();
};

}  // namespace tw::ads
