// VideoAdsSystem: the controller of the second advert service (videos by
// placement name, "video" and "rewardedVideo"). Created once at game start,
// it survives every scene change; the static operations forward to
// `instance`.
#pragma once

class VideoAdsSystem {
public:
    static bool IsReadyVideoAd();
    // Shows "video", then loads the story scene (at once when none is ready).
    static void ShowVideo();
    static bool IsReadyRewardedAd();
    // Shows "rewardedVideo", else "video", then loads the story scene.
    static void ShowRewardedAd();
};
