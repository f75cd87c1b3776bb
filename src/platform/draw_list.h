// DrawList: what one frame draws, back to front, in canvas units. Built from
// the scene after layout; backends turn it into pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace tw {

class Node;

struct DrawCommand {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    const Node* node = nullptr;
    Affine world;        // local units to canvas units
    Rect local;          // the rectangle in local units
    Color color;         // final colour, opacity included
    bool clipped = false;
    Rect clip;           // canvas units
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

// Builds the frame's draw list from the current scene.
void BuildDrawList(DrawList& out);

}  // namespace tw
