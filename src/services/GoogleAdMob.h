// GoogleAdMob: the controller of the first advert service (interstitial
// adverts and rewarded videos). Created once at game start, it survives
// every scene change; the static operations forward to `instance`.
#pragma once

#include <functional>

class GoogleAdMob {
public:
    // The current interstitial has loaded.
    static bool IsReadyInterstitial();
    // Shows the interstitial, then loads the story scene; with none loaded,
    // loads the story scene at once.
    static void ShowInterstitialAds();
    // Shows a rewarded video: `complete` runs when it pays; `fail` runs
    // before this returns when none is ready. Closing it unpaid calls neither.
    static void ShowRewardedVideo(std::function<void()> complete, std::function<void()> fail);
};
