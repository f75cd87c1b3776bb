/*
 * Holds delayed calls in one unsorted list until game time reaches them. Schedule looks the method
 * up at once and stores its due time; RunDue moves what is due into a second list, sorts it and
 * calls it. Because the calls run from that second list, a method can schedule itself again
 * without disturbing the loop.
 */
#include "platform/core/invoke.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace tw {

namespace {
struct PendingCall {
    Ref<Component> target;
    const MethodInfo* method;
    double due;
    uint64_t order;
};
std::vector<PendingCall> pending;
std::vector<PendingCall> dueNow;
uint64_t nextInvokeOrder = 0;

bool Matches(const PendingCall& p, const Component& target, const std::string& method) {
    return p.target.Get() == &target && (method.empty() || p.method->name == method);
}
}  // namespace

void Invokes::Schedule(Component& target, const std::string& method, float delay) {
    const MethodInfo* m = target.Type().FindMethod(method);
    if (!m) {
        Log::Error("Invoke: " + target.Type().name + " has no method " + method);
        return;
    }
    // A negative delay counts as 0: at game time 10, a delay of 1.5 is due at 11.5 and one of -2
    // at 10.
    pending.push_back({Ref<Component>(&target), m, Time::GameTime() + std::max(0.f, delay), nextInvokeOrder++});
}

void Invokes::Cancel(const Component& target, const std::string& method) {
    std::erase_if(pending, [&](const PendingCall& p) { return Matches(p, target, method); });
}

bool Invokes::Pending(const Component& target, const std::string& method) {
    return std::any_of(pending.begin(), pending.end(),
                       [&](const PendingCall& p) { return Matches(p, target, method); });
}

void Invokes::RunDue() {
    if (pending.empty()) return;
    double now = Time::GameTime();
    dueNow.clear();
    std::erase_if(pending, [&](PendingCall& p) {
        // Calls whose target is gone are dropped here, even before they are due.
        if (!p.target) return true;
        if (p.due > now) return false;
        dueNow.push_back(std::move(p));
        return true;
    });
    std::sort(dueNow.begin(), dueNow.end(), [](const PendingCall& a, const PendingCall& b) {
        // Equal due times run in the order scheduled: dues 3, 2, 2 with orders 0, 1, 2 run as 1,
        // 2, 0.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The target is looked up again, since an earlier call may have removed it. On an inactive
    // object the call is dropped, not postponed.
    for (PendingCall& p : dueNow)
        if (Component* c = p.target.Get(); c && c->GetNode().ActiveInHierarchy()) p.method->call(*c, Arg{});
    dueNow.clear();
}

double Invokes::NextWakeIn() {
    double soonest = std::numeric_limits<double>::infinity();
    for (const PendingCall& p : pending)
        if (p.target) soonest = std::min(soonest, Time::RealSecondsUntil(p.due));
    return soonest;
}

void Invokes::Clear() {
    pending.clear();
    dueNow.clear();
}

}  // namespace tw
