/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable calls, and hands
 * routines and delayed calls to the shared schedulers with the component as their owner. The flag
 * `enabledCalled_` remembers which of the two callbacks is due next, so SetEnabled runs neither
 * twice in a row.
 */
#include "platform/core/component.h"

#include "platform/core/frame.h"
#include "platform/core/invoke.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace tw {

// Only settings are copied: the copy has no node or routines and has yet to awake and start.
Component::Component(const Component& o)
    : enabled_(o.enabled_), pointerEvents_(o.pointerEvents_), roles_(o.roles_) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off an active object only the flag changes; no callback runs.
    if (!node_ || node_->Removed() || !node_->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        BecomeEnabled();
    } else if (!enabled && enabledCalled_) {
        // Cleared first, so an OnDisable that enables the component again gets a matching
        // OnEnable.
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::BecomeEnabled() {
    enabledCalled_ = true;
    Frame::MarkBusy();
    OnEnable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && !node_->Removed() && node_->ActiveInHierarchy();
}

void Component::LogError(const std::string& problem) const {
    Log::Error(Type().name + " on " + (node_ ? node_->Path() : "an unplaced object") + ": " + problem);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }

void Component::Invoke(const std::string& method, float delay) { Invokes::Schedule(*this, method, delay); }

void Component::CancelInvoke(const std::string& method) { Invokes::Cancel(*this, method); }

bool Component::IsInvoking(const std::string& method) const { return Invokes::Pending(*this, method); }

}  // namespace tw
