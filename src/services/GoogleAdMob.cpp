/*
 * Keeps one rewarded video and one interstitial loaded, shows them on request and sends the game
 * on afterwards. Awake takes the ids, Start hooks up the events and makes the first requests, and
 * from then on each close asks for the next advert, while a failed load sets a flag that Update
 * turns into a new request. Events reach the controller through OnMain, so its fields are touched
 * on the main thread only if callers of the static operations keep to it too. After an
 * interstitial, adOpen links the events to the waiting routine IE_ToGame.
 */
#include "services/GoogleAdMob.h"

#include <cstdio>
#include <type_traits>

#include "platform/ads/ad_request.h"
#include "platform/ads/interstitial.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/rewarded_video.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/time.h"
#include "services/AdCommon.h"
#include "services/GameSettings.h"

TW_REGISTER(GoogleAdMob, tw::Component) { type.Field("reloadTime", &GoogleAdMob::reloadTime); }

namespace {
// A handler for the service: whichever thread calls it, the call is handed
// to the main thread and reaches the controller of that moment (none when
// it has gone in between).
template <class... Args>
auto OnMain(void (GoogleAdMob::*handler)(Args...)) {
    return [handler](Args... args) {
        // The arguments are copied into the task because a message or reward passed by reference
        // may be gone by the time it runs. `instance` is looked up inside the task, not when the
        // event comes.
        tw::MainThread::RunOnMain([handler, ... copies = std::decay_t<Args>(args)] {
            if (GoogleAdMob::instance) (GoogleAdMob::instance->*handler)(copies...);
        });
    };
}

tw::ads::AdRequest BuildRequest() {
    tw::ads::AdRequest::Builder builder;
    // The device id is added in test mode only, so otherwise a request neither reads nor makes the
    // install id.
    if (AdCommon::IsTestMode()) builder.AddTestDevice(AdCommon::DeviceIdForAdmob());
    return builder.Build();
}

// Up to 15 significant digits, without trailing zeros: 10 is "10".
std::string GeneralNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

// Defined here because the header only declares Interstitial, and unique_ptr needs the whole type
// to delete it.
GoogleAdMob::GoogleAdMob() = default;
GoogleAdMob::~GoogleAdMob() = default;

// --- static operations -------------------------------------------------------

bool GoogleAdMob::IsReadyInterstitial() { return instance && instance->M_IsReadyInterstitial(); }

void GoogleAdMob::ShowInterstitialAds() {
    if (instance) return instance->M_ShowInterstitialAds();
    AdCommon::ReportNoController("GoogleAdMob.ShowInterstitialAds");
    // With no controller there is no advert to wait for, so the game goes on at once instead of
    // stalling.
    AdCommon::GoOnAfterAdvert();
}

void GoogleAdMob::ShowRewardedVideo(std::function<void()> complete, std::function<void()> fail) {
    if (instance) return instance->M_ShowRewardedVideo(std::move(complete), std::move(fail));
    AdCommon::ReportNoController("GoogleAdMob.ShowRewardedVideo");
    if (fail) fail();
}

void GoogleAdMob::ToGame() {
    // The flag holds from the payment until the next video is shown; after an unpaid video this
    // does nothing.
    if (isRewarded) AdCommon::GoOnAfterAdvert();
}

// --- life cycle ----------------------------------------------------------------

void GoogleAdMob::Awake() {
    instance = this;
    // Done in Awake so that the simulation's settings are in place before Start initialises the
    // service and loads adverts.
    AdCommon::SetUpAdLayer();
    AdMobDatas = GameSettings::AdMobDatas();
}

void GoogleAdMob::Start() {
    nowPlatform = 0;
    tw::ads::MobileAds::Initialize(AdMobDatas[0].appId);

    rewardBasedVideo = &tw::ads::RewardedVideo::Instance();
    // The handlers are set before the first request, so its events find them. The rewarded video
    // is one shared object and needs this once; interstitials are made anew and get theirs in
    // RequestInterstitial.
    rewardBasedVideo->onLoaded = OnMain(&GoogleAdMob::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->onFailedToLoad = OnMain(&GoogleAdMob::HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->onOpening = OnMain(&GoogleAdMob::HandleRewardBasedVideoOpened);
    rewardBasedVideo->onStarted = OnMain(&GoogleAdMob::HandleRewardBasedVideoStarted);
    rewardBasedVideo->onRewarded = OnMain(&GoogleAdMob::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->onClosed = OnMain(&GoogleAdMob::HandleRewardBasedVideoClosed);
    rewardBasedVideo->onLeavingApplication = OnMain(&GoogleAdMob::HandleRewardBasedVideoLeftApplication);

    RequestRewardBasedVideo();
    RequestInterstitial();
}

// The retry clock runs freely from the start: a failed load waits for the
// next tick, between 0 and reloadTime seconds away.
void GoogleAdMob::Update() {
    tempTime += tw::Time::DeltaTime();
    if (tempTime <= reloadTime) return;
    tempTime = 0;
    if (reloadInterstitial) {
        // Cleared before the request, so a failure it brings sets the flag again for the next tick
        // instead of being wiped.
        reloadInterstitial = false;
        RequestInterstitial();
    }
    if (reloadrewardVideo) {
        reloadrewardVideo = false;
        RequestRewardBasedVideo();
    }
}

void GoogleAdMob::OnDestroy() {
    // A controller that has since taken over `instance` is left in place.
    if (instance == this) instance = nullptr;
}

// --- requests --------------------------------------------------------------------

void GoogleAdMob::RequestRewardBasedVideo() {
    tw::Log::Info("【獎勵廣告】建置");
    rewardBasedVideo->LoadAd(BuildRequest(), AdMobDatas[nowPlatform].rewardVideo_AdUnitId);
}

void GoogleAdMob::RequestInterstitial() {
    tw::Log::Info("【插頁廣告】建置");
    // Each request makes a new object, and assigning it destroys the previous interstitial. The
    // handlers must therefore be set again, before LoadAd.
    interstitial = std::make_unique<tw::ads::Interstitial>(AdMobDatas[nowPlatform].Interstitial_AdUnitId);
    interstitial->onLoaded = OnMain(&GoogleAdMob::HandleOnAdLoaded);
    interstitial->onFailedToLoad = OnMain(&GoogleAdMob::HandleOnAdFailedToLoad);
    interstitial->onOpening = OnMain(&GoogleAdMob::HandleOnAdOpened);
    interstitial->onClosed = OnMain(&GoogleAdMob::HandleOnAdClosed);
    interstitial->onLeavingApplication = OnMain(&GoogleAdMob::HandleOnAdLeavingApplication);
    interstitial->LoadAd(BuildRequest());
}

// --- showing -----------------------------------------------------------------------

bool GoogleAdMob::M_IsReadyInterstitial() const { return interstitial && interstitial->IsLoaded(); }

void GoogleAdMob::M_ShowInterstitialAds() {
    if (!M_IsReadyInterstitial()) {
        tw::Log::Info("【插頁廣告】 未準備好");
        AdCommon::GoOnAfterAdvert();
        return;
    }
    tw::Log::Info("【插頁廣告】 展示");
    interstitial->Show();
    // Ends a wait left from an earlier showing, so two routines do not both send the game on.
    StopRoutine(cor);
    cor = StartRoutine(IE_ToGame());
}

// The story scene loads in the first frame after the interstitial has
// closed, and never before 0.5 s: an advert that has not opened by then is
// not waited for.
tw::Routine GoogleAdMob::IE_ToGame() {
    // An advert open from 0.2 s to 0.3 s still waits until 0.5 s; one open from 0.2 s to 5 s holds
    // the game until it has closed.
    co_await tw::WaitSeconds{0.5f};
    while (adOpen) co_await tw::NextFrame{};
    AdCommon::GoOnAfterAdvert();
}

void GoogleAdMob::M_ShowRewardedVideo(std::function<void()> complete, std::function<void()> fail) {
    // The pointer is null until Start has run; that counts as not ready.
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
        tw::Log::Info("【獎勵廣告】 未準備好");
        if (fail) fail();
        return;
    }
    tw::Log::Info("【獎勵廣告】 展示");
    // Reset for each showing, so ToGame answers for this video and not for an earlier one that
    // paid.
    isRewarded = false;
    completeCallBack = std::move(complete);  // `fail` is not kept: an unpaid close calls nothing
    rewardBasedVideo->Show();
}

// --- rewarded video events -------------------------------------------------------------

void GoogleAdMob::HandleRewardBasedVideoLoaded() { tw::Log::Info("【獎勵廣告】Loaded"); }

void GoogleAdMob::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    tw::Log::Info("【獎勵廣告】FailedToLoad : " + message);
    reloadrewardVideo = true;
}

void GoogleAdMob::HandleRewardBasedVideoOpened() { tw::Log::Info("【獎勵廣告】Opened"); }

void GoogleAdMob::HandleRewardBasedVideoStarted() { tw::Log::Info("【獎勵廣告】Started"); }

void GoogleAdMob::HandleRewardBasedVideoRewarded(const tw::ads::Reward& reward) {
    tw::Log::Info("【獎勵廣告】Rewarded : " + GeneralNumber(reward.amount) + " " + reward.type);
    // Calls a copy, since showing another video assigns completeCallBack while the function is
    // still running.
    std::function<void()> complete = completeCallBack;  // it may show the next video
    if (complete) complete();
    isRewarded = true;
}

void GoogleAdMob::HandleRewardBasedVideoClosed() {
    tw::Log::Info("【獎勵廣告】Closed");
    // Paid or not, closing asks for the next video, so that one can be ready for the next showing.
    RequestRewardBasedVideo();
}

void GoogleAdMob::HandleRewardBasedVideoLeftApplication() {
    tw::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

// --- interstitial events ------------------------------------------------------------------

void GoogleAdMob::HandleOnAdLoaded() { tw::Log::Info("【插頁廣告】Loaded"); }

void GoogleAdMob::HandleOnAdFailedToLoad(const std::string& message) {
    tw::Log::Info("【插頁廣告】FailedToLoad : " + message);
    // Only marks the failure; Update makes the request at its next tick, which keeps repeated
    // failures from requesting without pause.
    reloadInterstitial = true;
}

void GoogleAdMob::HandleOnAdOpened() {
    tw::Log::Info("【插頁廣告】Opened");
    // From here IE_ToGame keeps waiting, until HandleOnAdClosed clears the flag.
    adOpen = true;
}

void GoogleAdMob::HandleOnAdClosed() {
    tw::Log::Info("【插頁廣告】Closed");
    if (interstitial) interstitial->Destroy();
    // Replaces the interstitial just destroyed, so the next one loads while the game goes on.
    RequestInterstitial();
    adOpen = false;
}

void GoogleAdMob::HandleOnAdLeavingApplication() { tw::Log::Info("【插頁廣告】HandleAdLeavingApplication"); }
