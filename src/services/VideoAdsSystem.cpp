/*
 * Shows the second service's adverts and sends the game on afterwards, whatever came of them.
 * Awake takes the game id and sets up the simulation, Start initialises the service, and the
 * static operations forward to `instance`. Both show operations end in AdCommon::GoOnAfterAdvert:
 * at once when nothing can be shown, otherwise when the service reports its result.
 */
#include "services/VideoAdsSystem.h"

#include "platform/ads/video_ads.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "services/AdCommon.h"
#include "services/GameSettings.h"

TW_REGISTER(VideoAdsSystem, tw::Component) {}

namespace {
// The service may report on any thread; the result is handled on the main one.
void ShowWithResult(const char* placement) {
    // The callback holds no controller, and HandleShowResult is static, so a result still moves
    // the game on after the controller has been destroyed.
    tw::ads::VideoAds::Show(placement, [](tw::ads::ShowResult result) {
        tw::MainThread::RunOnMain([result] { VideoAdsSystem::HandleShowResult(result); });
    });
}

void NothingReady() {
    tw::Log::Info("沒有廣告準備好");
    AdCommon::GoOnAfterAdvert();
}
}  // namespace

// --- static operations ---------------------------------------------------------------------

bool VideoAdsSystem::IsReadyVideoAd() { return instance && instance->M_IsReadyVideoAd(); }

void VideoAdsSystem::ShowVideo() {
    if (instance) return instance->M_ShowVideo();
    AdCommon::ReportNoController("VideoAdsSystem.ShowVideo");
    // Without a controller no result will come, so the game is sent on here.
    AdCommon::GoOnAfterAdvert();
}

bool VideoAdsSystem::IsReadyRewardedAd() { return instance && instance->M_IsReadyRewardedAd(); }

void VideoAdsSystem::ShowRewardedAd() {
    if (instance) return instance->M_ShowRewardedAd();
    AdCommon::ReportNoController("VideoAdsSystem.ShowRewardedAd");
    AdCommon::GoOnAfterAdvert();
}

// Failed, skipped and finished differ only in what is logged; all three go on, so a broken advert
// does not hold up the player.
void VideoAdsSystem::HandleShowResult(tw::ads::ShowResult result) {
    switch (result) {
    case tw::ads::ShowResult::Failed: tw::Log::Error("The ad failed to be shown."); break;
    case tw::ads::ShowResult::Skipped: tw::Log::Info("The ad was skipped before reaching the end."); break;
    case tw::ads::ShowResult::Finished: tw::Log::Info("The ad was successfully shown."); break;
    }
    AdCommon::GoOnAfterAdvert();
}

// --- life cycle ------------------------------------------------------------------------------

void VideoAdsSystem::Awake() {
    instance = this;
    AdCommon::SetUpAdLayer();
    gameId = GameSettings::GameId();
}

// An unsupported platform is left alone: its placements never get ready.
void VideoAdsSystem::Start() {
    if (tw::ads::VideoAds::IsSupported()) tw::ads::VideoAds::Initialize(gameId, AdCommon::IsTestMode());
}

void VideoAdsSystem::OnDestroy() {
    // Cleared only by the controller it names, so a later one stays reachable.
    if (instance == this) instance = nullptr;
}

// --- showing ---------------------------------------------------------------------------------

bool VideoAdsSystem::M_IsReadyVideoAd() const { return tw::ads::VideoAds::IsReady(kVideo); }

bool VideoAdsSystem::M_IsReadyRewardedAd() const { return tw::ads::VideoAds::IsReady(kRewardedVideo); }

void VideoAdsSystem::M_ShowVideo() {
    // Returns after NothingReady has gone on; falling through would ask for an advert as well and
    // could go on twice.
    if (!M_IsReadyVideoAd()) return NothingReady();
    ShowWithResult(kVideo);
}

void VideoAdsSystem::M_ShowRewardedAd() {
    // The rewarded placement comes first and the plain video stands in for it. With only the video
    // ready, that one is shown; with neither, the game goes on at once.
    if (M_IsReadyRewardedAd()) {
        tw::Log::Info("準備好 RewardedVideo");
        ShowWithResult(kRewardedVideo);
    } else if (M_IsReadyVideoAd()) {
        tw::Log::Info("準備好 video");
        ShowWithResult(kVideo);
    } else {
        NothingReady();
    }
}
