/*
 * Looks up the outline a graphic is drawn with: the first enabled one wins, its alpha scaled in a
 * copy, and a node with none gets an OutlineDraw that is off.
 */
#include "platform/ui/outline.h"

#include "platform/core/node.h"

namespace tw {

TW_REGISTER(Outline, Component) {
    type.Field("effectColor", &Outline::effectColor);
    type.Field("effectDistance", &Outline::effectDistance);
}

OutlineDraw OutlineOf(const Node& node, float opacity) {
    for (auto& c : node.Components()) {
        if (!c->Enabled() || !c->Type().IsA(Outline::StaticType())) continue;
        const auto& outline = static_cast<const Outline&>(*c);
        Color color = outline.effectColor;
        color.a *= opacity;
        return {true, color, outline.effectDistance};
    }
    return {};
}

}  // namespace tw
