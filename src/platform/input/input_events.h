// Pointer events as components receive them.
#pragma once

#include "platform/core/math.h"

namespace tw {

class Node;

enum PointerEventKind : unsigned {
    PointerDown = 1u << 0,
    PointerUp = 1u << 1,
    PointerClick = 1u << 2,
    PointerEnter = 1u << 3,
    PointerExit = 1u << 4,
    BeginDrag = 1u << 5,
    Drag = 1u << 6,
    EndDrag = 1u << 7,
};

struct PointerEvent {
    int pointerId = 0;       // 0 for the mouse, 1, 2, ... for touches
    Vec2 position;           // in canvas units, origin at the lower-left
    Vec2 pressPosition;      // where the press began
    Vec2 delta;              // movement since the last event
    Node* pressTarget = nullptr;  // the object that received the down
    Node* hit = nullptr;          // the topmost target under the pointer
    bool dragging = false;
};

}  // namespace tw
