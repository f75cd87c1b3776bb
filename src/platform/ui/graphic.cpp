/*
 * Makes the fields of graphics, groups and canvases known by name, and gives graphics a hit test
 * on their rectangle that a subclass may override.
 */
#include "platform/ui/graphic.h"

#include "platform/core/node.h"

namespace tw {

TW_REGISTER(Graphic, Component) {
    type.Field("color", &Graphic::color);
    type.Field("alpha", &Graphic::alpha);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

TW_REGISTER(Group, Component) {
    type.Field("alpha", &Group::alpha);
    type.Field("interactable", &Group::interactable);
    type.Field("blocksRaycasts", &Group::blocksRaycasts);
    type.Field("ignoreParentGroups", &Group::ignoreParentGroups);
}

TW_REGISTER(Canvas, Component) {
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("sortingOrder", &Canvas::sortingOrder);
}

TW_REGISTER(Clip, Component) {}

bool Graphic::Hits(Vec2 canvasPoint) const {
    Affine inverse;
    // A matrix without an inverse, as from a scale of 0, leaves no area to hit.
    if (!GetNode().WorldMatrix().Invert(inverse)) return false;
    return GetNode().LocalRect().Contains(inverse.Apply(canvasPoint));
}

}  // namespace tw
