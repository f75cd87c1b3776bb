// RewardedVideo: the first simulated service's one shared rewarded video.
// Load it with a unit id, show it once loaded; it pays (onRewarded) only
// when watched to the end of its countdown, always before onClosed. The
// close button is there from the start: closing early sends onClosed
// alone. Events come on the main thread, at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"

namespace tw::ads {

class AdvertSlot;

struct Reward {
    std::string type;
    double amount = 0;
};

class RewardedVideo {
public:
    static RewardedVideo& Instance();

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;  // right after onOpening
    std::function<void(const Reward& reward)> onRewarded;
    std::function<void()> onClosed;
    // Never sent by the simulated service (see Interstitial).
    std::function<void()> onLeavingApplication;

    // Loads a video for the unit: onLoaded or onFailedToLoad after the
    // simulated delay. Ignored while a load is under way or a video is
    // loaded or showing.
    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    // Loaded and not yet closed.
    bool IsLoaded() const;
    // Puts the loaded video on screen; ignored (logged) when none is loaded
    // or another advert is on screen.
    void Show();

    // Handlers dropped, nothing loaded or pending (Simulation::Reset).
    void Reset();

private:
    RewardedVideo();
    std::shared_ptr<AdvertSlot> slot_;
    bool testAdvert_ = false;
};

}  // namespace tw::ads
