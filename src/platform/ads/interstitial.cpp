/*
 * Turns what happens to one advert slot into the interstitial's events. The test flag of the
 * request is kept from LoadAd until Show puts it into the advert's rules.
 */
#include "platform/ads/interstitial.h"

#include "platform/ads/advert_slot.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/simulation.h"
#include "platform/core/log.h"

namespace tw::ads {

Interstitial::Interstitial(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), slot_(std::make_shared<AdvertSlot>(/*capped=*/true)) {}

// The callbacks given to the slot hold a bare `this`, so the slot is shut down before the members
// go.
Interstitial::~Interstitial() { Destroy(); }

void Interstitial::LoadAd(const AdRequest& request) {
    testAdvert_ = request.IsTestRequest();
    slot_->Load(MobileAds::LoadRefusal(adUnitId_), [this](const std::string& failure) {
        if (failure.empty()) Notify(onLoaded);
        else Notify(onFailedToLoad, failure);
    });
}

bool Interstitial::IsLoaded() const { return slot_->IsLoaded() || slot_->IsShowing(); }

void Interstitial::Show() {
    // Not closable early and no reward text; the watched callback below is null because an
    // interstitial has no event for it.
    HouseAdvert::Rules rules{Simulation::Settings().countdown, false, false, testAdvert_};
    bool shown = slot_->Show(rules, {[this] { Notify(onOpening); }, nullptr, [this](bool) { Notify(onClosed); }});
    if (!shown) Log::Info("adverts: interstitial not shown (not loaded, or an advert is on screen)");
}

void Interstitial::Destroy() { slot_->Destroy(); }

}  // namespace tw::ads
