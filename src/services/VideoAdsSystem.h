// VideoAdsSystem: the controller of the second advert service (videos by
// placement name, "video" and "rewardedVideo"). It sits beside GoogleAdMob
// on the object made from "Templates/Services", kept across scenes; the
// static operations forward to `instance`. Its game id comes from the
// settings file (GameSettings).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace tw::ads {
enum class ShowResult;
}

class VideoAdsSystem : public tw::Component {
    TW_COMPONENT(VideoAdsSystem)
public:
    static inline VideoAdsSystem* instance = nullptr;

    static constexpr const char* kVideo = "video";
    static constexpr const char* kRewardedVideo = "rewardedVideo";

    // False without a controller, on an unsupported platform, and until the
    // placement has loaded.
    static bool IsReadyVideoAd();
    // Shows "video", then loads the story scene (at once when none is ready).
    static void ShowVideo();
    static bool IsReadyRewardedAd();
    // Shows "rewardedVideo", else "video", then loads the story scene.
    static void ShowRewardedAd();

    // The end of a showing, whatever its result: logged, then the story
    // scene loads. Main thread only (the service's reports are handed over).
    static void HandleShowResult(tw::ads::ShowResult result);

    std::string gameId;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool M_IsReadyVideoAd() const;
    void M_ShowVideo();
    bool M_IsReadyRewardedAd() const;
    void M_ShowRewardedAd();
};
