/*
 * Forwards a button press to the closest ancestor component offering a method of that name,
 * reporting an error when none does.
 */
#include "puzzles/DirectionPad.h"

#include "platform/core/node.h"

TW_REGISTER(DirectionPad, tw::Component) {
    type.Method("OnUp", &DirectionPad::OnUp);
    type.Method("OnDown", &DirectionPad::OnDown);
    type.Method("OnLeft", &DirectionPad::OnLeft);
    type.Method("OnRight", &DirectionPad::OnRight);
}

void DirectionPad::Press(const std::string& method) {
    // Starting at the parent keeps the pad from finding its own OnUp and calling itself endlessly.
    for (tw::Node* at = GetNode().Parent(); at; at = at->Parent())
        for (const auto& component : at->Components()) {
            const tw::MethodInfo* call = component->Type().FindMethod(method);
            if (call && call->arg == tw::ArgKind::None) {
                call->call(*component, {});
                return;
            }
        }
    LogError("no board above the pad has " + method + "; the button does nothing");
}
