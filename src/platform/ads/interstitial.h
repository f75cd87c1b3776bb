// Interstitial: one full-screen advert of the first simulated service, for
// one advert unit. Load it, show it once it has loaded; after it closes,
// make a new one for the next showing. Like a real network, the service
// caps how often an interstitial is ready: for a while after one has
// closed (SimulationSettings::interstitialCap), the next one may load but
// is not ready. Events come on the main thread, at the start of a frame;
// none comes once it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"

namespace tw::ads {

class AdvertSlot;

class Interstitial {
public:
    explicit Interstitial(std::string adUnitId);
    ~Interstitial();  // destroys it
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    // The player followed the advert out of the game. The house advert has
    // no way out, so the simulated service never sends it.
    std::function<void()> onLeavingApplication;

    // Loads an advert: onLoaded or onFailedToLoad after the simulated delay.
    // Ignored while a load is under way or the advert is loaded or showing.
    void LoadAd(const AdRequest& request);
    // Loaded, past the cap and not yet closed (it stays loaded while on
    // screen).
    bool IsLoaded() const;
    // Puts the loaded advert on screen: onOpening, later onClosed. Ignored
    // (logged) when it is not loaded, is on screen already, or another
    // advert is.
    void Show();
    // No event comes any more; an advert on screen goes.
    void Destroy();

private:
    std::string adUnitId_;
    bool testAdvert_ = false;
    std::shared_ptr<AdvertSlot> slot_;
};

}  // namespace tw::ads
