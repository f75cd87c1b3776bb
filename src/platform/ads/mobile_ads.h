// MobileAds: the first simulated advert service as a whole (its adverts
// are in interstitial.h and rewarded_video.h). Loads fail until it has been
// initialised with the app's id.
#pragma once

#include <string>

namespace tw::ads {

class MobileAds {
public:
    // Starts the service for the app. An empty id is refused (logged): the
    // service stays off and every load fails with a message saying so.
    static void Initialize(const std::string& appId);
    static bool IsInitialized();

    // --- for the service's adverts ---
    // Why a load for `adUnitId` is refused before it starts ("" when it may
    // go ahead): the service is off, or the unit id is empty.
    static std::string LoadRefusal(const std::string& adUnitId);
    // Uninitialised, and the shared rewarded video back to new
    // (Simulation::Reset).
    static void Reset();
};

}  // namespace tw::ads
