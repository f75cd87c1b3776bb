// ActionList: calls bound in data ("on click, call GameSystem.OnMenu on the
// object Canvas/Menu") plus listeners added from code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/reflect.h"

namespace tw {

struct Action {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    Arg arg;  // none: the call takes the value the list is invoked with
    bool operator==(const Action& o) const {
        return target == o.target && method == o.method && arg == o.arg;
    }
};

class ActionList {
public:
    std::vector<Action> actions;

    void AddListener(std::function<void(const Arg&)> fn) { listeners_.push_back(std::move(fn)); }
    void AddListener(std::function<void()> fn) {
        listeners_.push_back([fn = std::move(fn)](const Arg&) { fn(); });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the bound calls in order, then the listeners. Calls whose target
    // was removed are skipped.
    void Invoke(const Arg& value = {}) const;
    bool Empty() const { return actions.empty() && listeners_.empty(); }

private:
    std::vector<std::function<void(const Arg&)>> listeners_;
};

}  // namespace tw
