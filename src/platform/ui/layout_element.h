// LayoutElement: what a child tells the layout group above it. An ignored
// child keeps its own place; a preferred size is used where the group
// controls its children's size (-1: none, the child's own size is kept).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tw {

class Node;

class LayoutElement : public Component {
    TW_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Whether a layout group places `child`: active and not ignoring layout.
bool TakesPartInLayout(const Node& child);

// The size a group that controls child sizes gives `child`: its preferred
// size where its LayoutElement has one, else `ownSize`.
Vec2 PreferredSize(const Node& child, Vec2 ownSize);

}  // namespace tw
