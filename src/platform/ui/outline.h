// Outline: draws the Image or Label of its object with an outline: copies
// of the shape in effectColor, moved by effectDistance in each diagonal
// direction, behind it. The outline's opacity follows the graphic's.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tw {

class Node;

class Outline : public Component {
    TW_COMPONENT(Outline)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
};

// What a draw command carries of an outline.
struct OutlineDraw {
    bool on = false;
    Color color;     // effectColor, its alpha times the graphic's final alpha
    Vec2 distance;   // the copies sit at (±x, ±y) from the shape, in local units
};

// The first enabled Outline of `node`; `opacity` is the final alpha of the
// graphic it outlines.
OutlineDraw OutlineOf(const Node& node, float opacity);

}  // namespace tw
