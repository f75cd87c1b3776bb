#include "platform/core/actions.h"

#include "platform/core/component.h"

namespace tw {

void ActionList::Invoke(const Arg& value) const {
    // Copies: a call may change this list (a button removing its own object).
    auto bound = actions;
    auto listeners = listeners_;
    for (const Action& a : bound) {
        Component* c = a.target.Get();
        if (!c || !a.method) continue;
        a.method->call(*c, std::holds_alternative<std::monostate>(a.arg) ? value : a.arg);
    }
    for (auto& fn : listeners) fn(value);
}

}  // namespace tw
