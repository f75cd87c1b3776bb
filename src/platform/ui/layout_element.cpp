/*
 * Answers a layout group's questions about one child: whether to place it, what size to give it
 * and how far to shift it. The three answers share one lookup that treats a disabled LayoutElement
 * like a missing one, so the defaults then apply.
 */
#include "platform/ui/layout_element.h"

#include "platform/core/node.h"

namespace tw {

TW_REGISTER(LayoutElement, Component) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("offset", &LayoutElement::offset);
}

namespace {
const LayoutElement* ElementOf(const Node& node) {
    auto* e = static_cast<const LayoutElement*>(node.GetComponentOfType(LayoutElement::StaticType()));
    return e && e->Enabled() ? e : nullptr;
}
}  // namespace

bool TakesPartInLayout(const Node& child) {
    if (!child.ActiveSelf() || child.Removed()) return false;
    const LayoutElement* e = ElementOf(child);
    return !(e && e->ignoreLayout);
}

Vec2 PreferredSize(const Node& child, Vec2 ownSize) {
    const LayoutElement* e = ElementOf(child);
    if (!e) return ownSize;
    // Each axis falls back on its own: -1 by 60 on an 80 by 40 child gives 80 by 60.
    return {e->preferredWidth >= 0 ? e->preferredWidth : ownSize.x,
            e->preferredHeight >= 0 ? e->preferredHeight : ownSize.y};
}

Vec2 LayoutOffset(const Node& child) {
    const LayoutElement* e = ElementOf(child);
    return e ? e->offset : Vec2{0, 0};
}

}  // namespace tw
