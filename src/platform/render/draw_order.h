// The order in which objects are drawn, shared by drawing and hit testing:
// back to front, roots in order, each object before its children, objects
// under a sorting canvas after everything of a lower sortingOrder.
#pragma once

#include <functional>

#include "platform/core/math.h"

namespace tw {

class Node;

struct DrawState {
    float alpha = 1;              // product of the groups' opacities
    bool blocksRaycasts = true;   // false under a group that lets the pointer through
    bool interactable = true;     // false under a non-interactable group
    bool clipped = false;         // `clip` is in force
    Rect clip;                    // screen rectangle (canvas units) that cuts the object
    Affine world;                 // the object's local units to canvas units
    Rect local;                   // the object's rectangle in its local units
};

// Calls fn for every object that is active and under no disabled canvas,
// back to front. fn returns false to skip the object's children.
void VisitInDrawOrder(const std::function<bool(Node&, const DrawState&)>& fn);

}  // namespace tw
