/*
 * Runs an advert through its states, with state_ deciding which calls are accepted. Load and Show
 * change the state at once, but callers hear of results later through Report, which drops them if
 * the slot has gone or been destroyed. The slot must be owned by a shared_ptr, or weak_from_this
 * is empty and no event arrives.
 */
#include "platform/ads/advert_slot.h"

#include "platform/ads/delivery.h"
#include "platform/ads/simulation.h"
#include "platform/core/node.h"

namespace tw::ads {

namespace {
// Not reset when an advert closes, so AnyOnScreen depends on the Ref reading empty once the advert
// is gone.
Ref<HouseAdvert> onScreen;  // one advert at a time, whichever service shows it
}

bool AdvertSlot::AnyOnScreen() { return static_cast<bool>(onScreen); }

void AdvertSlot::Report(float delay, std::function<void()> event) {
    if (!event) return;
    Deliver(delay, [self = weak_from_this(), event = std::move(event)] {
        auto slot = self.lock();
        if (slot && slot->state_ != State::Destroyed) event();
    });
}

bool AdvertSlot::IsLoaded() const {
    return state_ == State::Loaded && !(capped_ && Simulation::CapRunning());
}

bool AdvertSlot::Load(const std::string& refusal, LoadDone done) {
    if (state_ != State::Idle) return false;
    state_ = State::Loading;
    std::string failure = refusal.empty() ? Simulation::DrawLoadFailure() : refusal;
    Report(Simulation::Settings().loadDelay, [this, failure, done = std::move(done)] {
        // The state changes before done runs, so done can already call Show, or Load again after a
        // failure.
        state_ = failure.empty() ? State::Loaded : State::Idle;
        if (done) done(failure);
    });
    return true;
}

bool AdvertSlot::Show(const HouseAdvert::Rules& rules, ShowEvents events) {
    if (!IsLoaded() || AnyOnScreen()) return false;
    state_ = State::Showing;
    Report(0, std::move(events.opened));
    std::weak_ptr<AdvertSlot> self = weak_from_this();
    auto watched = [self, event = std::move(events.watched)] {
        if (auto slot = self.lock()) slot->Report(0, event);
    };
    auto closed = [self, event = std::move(events.closed)](bool wasWatched) {
        auto slot = self.lock();
        // Destroy sets its state before removing the advert, so a close arriving from that removal
        // neither returns the slot to idle nor starts the cap.
        if (!slot || slot->state_ != State::Showing) return;
        slot->state_ = State::Idle;
        if (slot->capped_) Simulation::StartCap();
        if (event) slot->Report(0, [event, wasWatched] { event(wasWatched); });
    };
    HouseAdvert* advert = HouseAdvert::Open(rules, watched, closed);
    if (!advert) {
        // Called by hand as no advert will report a close; the state is already Showing, so it
        // passes the check above.
        closed(false);
        return true;
    }
    shown_ = advert;
    onScreen = advert;
    return true;
}

void AdvertSlot::Destroy() {
    state_ = State::Destroyed;
    if (HouseAdvert* advert = shown_.Get()) advert->GetNode().Remove();
}

}  // namespace tw::ads
