// GoogleAdMob: the controller of the first advert service (interstitial
// adverts and rewarded videos). It sits on the object made from
// "Templates/Services", which is kept across scenes, so it is made once and
// survives every scene change; the static operations forward to
// `instance`. The ids come from the settings file (GameSettings).
//
// The service's events may come on any thread: every handler is handed to
// the main thread before it touches the controller.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "services/AdMobData.h"

namespace tw::ads {
class Interstitial;
class RewardedVideo;
struct Reward;
}  // namespace tw::ads

class GoogleAdMob : public tw::Component {
    TW_COMPONENT(GoogleAdMob)
public:
    static inline GoogleAdMob* instance = nullptr;

    // The current interstitial has loaded (false without a controller).
    static bool IsReadyInterstitial();
    // Shows the interstitial, then loads the story scene in the first frame
    // after it closes (at 0.5 s at the earliest); with none loaded, loads
    // the story scene at once.
    static void ShowInterstitialAds();
    // Shows a rewarded video: `complete` runs when it pays; `fail` runs
    // before this returns when none is ready. Closing it unpaid calls neither.
    static void ShowRewardedVideo(std::function<void()> complete, std::function<void()> fail);

    // Loads the story scene if the last rewarded video paid.
    void ToGame();

    GoogleAdMob();
    ~GoogleAdMob() override;

    // Entry 0 for Android, 1 for IOS, from the settings file.
    std::array<AdMobData, 2> AdMobDatas;
    int nowPlatform = 0;
    tw::ads::RewardedVideo* rewardBasedVideo = nullptr;
    std::unique_ptr<tw::ads::Interstitial> interstitial;
    bool isRewarded = false;
    // A load failed and waits for the next retry tick.
    bool reloadInterstitial = false;
    bool reloadrewardVideo = false;
    float reloadTime = 30;  // seconds between retry ticks
    float tempTime = 0;     // seconds since the last retry tick
    std::function<void()> completeCallBack;
    tw::RoutineHandle cor;  // the running IE_ToGame
    bool adOpen = false;    // an interstitial is on screen

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool M_IsReadyInterstitial() const;
    void M_ShowInterstitialAds();
    void M_ShowRewardedVideo(std::function<void()> complete, std::function<void()> fail);

    void RequestRewardBasedVideo();
    void RequestInterstitial();
    tw::Routine IE_ToGame();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const tw::ads::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
};
