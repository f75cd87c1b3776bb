// LayoutElement: what a child tells the layout group above it. An ignored
// child keeps its own place; a preferred size is used where the group
// controls its children's size (-1: none, the child's own size is kept);
// the offset moves the child away from the place the group gives it,
// without moving its siblings (a laid-out card shakes this way).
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
    Vec2 offset{0, 0};  // canvas units
};

// Whether a layout group places `child`: active and not ignoring layout.
bool TakesPartInLayout(const Node& child);

// The size a group that controls child sizes gives `child`: its preferred
// size where its LayoutElement has one, else `ownSize`.
Vec2 PreferredSize(const Node& child, Vec2 ownSize);

// Where a group puts `child` away from its place: its LayoutElement's
// offset, else none.
Vec2 LayoutOffset(const Node& child);

}  // namespace tw
