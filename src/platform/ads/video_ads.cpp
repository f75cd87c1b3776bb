/*
 * Keeps one advert slot for each placement name and sees that it is filled again. LoadPlacement
 * starts a load, and both a failed load and the end of a showing lead back to it, until Reset
 * drops the slots. Show answers through the result handler, whether the advert ran or was refused.
 */
#include "platform/ads/video_ads.h"

#include <map>
#include <memory>

#include "platform/ads/advert_slot.h"
#include "platform/ads/delivery.h"
#include "platform/ads/simulation.h"
#include "platform/core/log.h"

namespace tw::ads {

namespace {
struct Service {
    bool started = false;
    bool testMode = false;
    std::map<std::string, std::shared_ptr<AdvertSlot>, std::less<>> placements;
};
Service service;

// The callback holds the slot only weakly: a strong pointer would let the slot's own callback keep
// it alive. Once Reset has let go of the slot, the lock fails and the chain of retries ends.
void LoadPlacement(const std::weak_ptr<AdvertSlot>& weakSlot) {
    auto slot = weakSlot.lock();
    if (!slot) return;
    // Like a real service, it keeps trying by itself; the game only asks
    // whether a placement is ready.
    slot->Load("", [weakSlot](const std::string& failure) {
        if (!failure.empty()) LoadPlacement(weakSlot);
    });
}

// The pointer leads into the current settings, so it must not be kept across a Configure or Reset,
// which replace them.
const Placement* SettingsOf(const std::string& name) {
    for (const Placement& p : Simulation::Settings().placements)
        if (p.name == name) return &p;
    return nullptr;
}

AdvertSlot* SlotOf(const std::string& name) {
    auto it = service.placements.find(name);
    return it == service.placements.end() ? nullptr : it->second.get();
}

void Report(std::function<void(ShowResult)> handler, ShowResult result) {
    // Queued even when the answer is known at once, so the handler never runs inside the caller's
    // Show.
    if (handler) Deliver(0, [handler = std::move(handler), result] { handler(result); });
}
}  // namespace

bool VideoAds::IsSupported() { return Simulation::Settings().videoAdsSupported; }

void VideoAds::Initialize(const std::string& gameId, bool testMode) {
    if (service.started || !IsSupported()) return;
    if (gameId.empty()) {
        Log::Error("adverts: the second advert service was started without a game id; no video gets ready");
        return;
    }
    service.started = true;
    service.testMode = testMode;
    // The placements are read once, here. One configured later has no slot, so it is never ready
    // and showing it reports Failed.
    for (const Placement& p : Simulation::Settings().placements) {
        auto slot = std::make_shared<AdvertSlot>(p.capped);
        service.placements[p.name] = slot;
        LoadPlacement(slot);
    }
}

bool VideoAds::IsInitialized() { return service.started; }

bool VideoAds::IsReady(const std::string& placement) {
    AdvertSlot* slot = SlotOf(placement);
    return slot && slot->IsLoaded();
}

void VideoAds::Show(const std::string& placement, std::function<void(ShowResult)> resultHandler) {
    AdvertSlot* slot = SlotOf(placement);
    const Placement* settings = SettingsOf(placement);
    if (!slot || !settings || !slot->IsLoaded()) {
        Report(std::move(resultHandler), ShowResult::Failed);
        return;
    }
    HouseAdvert::Rules rules{Simulation::Settings().countdown, settings->skippable, false, service.testMode};
    std::weak_ptr<AdvertSlot> weakSlot = service.placements[placement];
    // The handler is copied, not moved, because the refusal below still needs it when the slot
    // does not show the advert.
    auto closed = [weakSlot, resultHandler](bool watched) {
        Notify(resultHandler, watched ? ShowResult::Finished : ShowResult::Skipped);
        LoadPlacement(weakSlot);
    };
    if (!slot->Show(rules, {nullptr, nullptr, closed})) Report(std::move(resultHandler), ShowResult::Failed);
}

void VideoAds::Reset() {
    for (auto& [name, slot] : service.placements) slot->Destroy();
    service = Service{};
}

}  // namespace tw::ads
