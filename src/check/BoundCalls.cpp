/*
 * Walks the lock's subtree and reads every component's fields through their type information, so a
 * bound call is found whichever component type holds it. Calls whose argument is not an int are
 * passed over.
 */
#include "check/BoundCalls.h"

#include "platform/core/actions.h"
#include "platform/core/node.h"

std::set<int> IntsBoundTo(const tw::Component& lock, const std::string& method) {
    std::set<int> args;
    lock.GetNode().VisitSubtree(true, [&](const tw::Node& node) {
        for (const auto& component : node.Components()) {
            component->Type().ForEachField([&](const tw::FieldInfo& field) {
                // The kind is tested before the cast below, which is valid only for action lists.
                if (field.kind != tw::FieldKind::Actions || !field.address) return;
                const auto& calls = *static_cast<const tw::ActionList*>(field.Address(*component));
                for (const tw::Action& call : calls.actions)
                    if (call.target.Get() == &lock && call.method && call.method->name == method &&
                        std::holds_alternative<int>(call.arg))
                        args.insert(std::get<int>(call.arg));
            });
        }
    });
    return args;
}
