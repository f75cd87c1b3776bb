/*
 * Maps the events of one advert slot onto the shared rewarded video's handlers, with the reward
 * and the rules taken from the simulation settings at each Show.
 */
#include "platform/ads/rewarded_video.h"

#include "platform/ads/advert_slot.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/simulation.h"
#include "platform/core/log.h"

namespace tw::ads {

RewardedVideo& RewardedVideo::Instance() {
    static RewardedVideo shared;
    return shared;
}

RewardedVideo::RewardedVideo() : slot_(std::make_shared<AdvertSlot>()) {}

void RewardedVideo::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    testAdvert_ = request.IsTestRequest();
    slot_->Load(MobileAds::LoadRefusal(adUnitId), [this](const std::string& failure) {
        if (failure.empty()) Notify(onLoaded);
        else Notify(onFailedToLoad, failure);
    });
}

bool RewardedVideo::IsLoaded() const { return slot_->IsLoaded() || slot_->IsShowing(); }

void RewardedVideo::Show() {
    const SimulationSettings& settings = Simulation::Settings();
    HouseAdvert::Rules rules{settings.countdown, true, true, testAdvert_};
    // Copied into the callback below, so settings changed while the video runs do not alter what
    // this showing pays.
    Reward reward{settings.rewardType, settings.rewardAmount};
    AdvertSlot::ShowEvents events{
        [this] {
            Notify(onOpening);
            Notify(onStarted);
        },
        [this, reward] { Notify(onRewarded, reward); },
        [this](bool) { Notify(onClosed); },
    };
    if (!slot_->Show(rules, std::move(events)))
        Log::Info("adverts: rewarded video not shown (not loaded, or an advert is on screen)");
}

void RewardedVideo::Reset() {
    // The old slot's callbacks point at this same object, which lives on after the assignment.
    // Shutting the slot down first keeps its late events from reaching handlers set after the
    // reset.
    slot_->Destroy();
    *this = RewardedVideo();
}

}  // namespace tw::ads
