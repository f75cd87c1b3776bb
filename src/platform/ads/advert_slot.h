// AdvertSlot: one advert of the simulated services from load to close,
// shared by the interstitials, the rewarded video and the placements of
// the second service. Its states: idle, loading, loaded, showing (back to
// idle when it closes), destroyed. Every result is delivered through the
// main thread's queue (delivery.h), and none once the slot is destroyed or
// gone. A capped slot (an interstitial, a capped placement) is not ready
// while the interstitial cap runs, and its close starts the cap. Not for
// game code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ads/house_advert.h"
#include "platform/core/ref.h"

namespace tw::ads {

class AdvertSlot : public std::enable_shared_from_this<AdvertSlot> {
public:
    // `failure` is "" when the advert loaded, else the service's message.
    using LoadDone = std::function<void(const std::string& failure)>;

    explicit AdvertSlot(bool capped = false) : capped_(capped) {}

    // Starts a load; `done` comes after the simulated delay. A load while
    // one is under way, while loaded or while showing does nothing and
    // returns false. `refusal`, when not empty, is the failure reported
    // (after the same delay) instead of drawing one.
    bool Load(const std::string& refusal, LoadDone done);
    // Loaded and ready to show: a capped advert that has loaded waits out
    // the cap before it is ready.
    bool IsLoaded() const;
    bool IsShowing() const { return state_ == State::Showing; }

    struct ShowEvents {
        std::function<void()> opened;
        std::function<void()> watched;
        std::function<void(bool watched)> closed;
    };
    // Shows the loaded advert as the house advert. False, with nothing
    // shown, when it is not ready or another advert is on screen. When the
    // house advert cannot be built, it counts as opened and closed at once,
    // unwatched.
    bool Show(const HouseAdvert::Rules& rules, ShowEvents events);
    // No event comes any more; an advert on screen goes.
    void Destroy();

    // Whether any advert of the simulated services is on screen now.
    static bool AnyOnScreen();

private:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };
    // Delivers `event` after `delay` unless this slot is destroyed or gone by then.
    void Report(float delay, std::function<void()> event);

    bool capped_;
    State state_ = State::Idle;
    Ref<HouseAdvert> shown_;
};

// Calls a copy of `handler`, so that the handler may replace or destroy the
// object that holds it.
template <class Handler, class... Args>
void Notify(const Handler& handler, Args&&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

}  // namespace tw::ads
