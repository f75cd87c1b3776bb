// EventSystem: what the pointer is over, and who hears about it.
//
// Hit testing walks the screen in draw order (VisitInDrawOrder) and looks
// at every enabled Graphic with raycastTarget on, on an object not under a
// group that lets the pointer through, where the point lies inside the clip
// and Graphic::Hits it. The one drawn last (on top) is the hit.
//
// Delivery: a pointer event goes to the nearest object, from the hit object
// upwards, that has an enabled component wanting that kind of event
// (Component::WantPointerEvents); every such component on that object gets
// it, in the order they were added. Per pointer:
//   Down      on press, from the object hit.
//   Up        on release, to the object that was chosen for Up at the press
//             (wherever the pointer is now).
//   Click     on release, when the nearest click handler under the pointer
//             is the one under the press, and the press did not become a
//             drag.
//   BeginDrag, Drag, EndDrag
//             to the nearest object from the press wanting any of them. A
//             press becomes a drag once the pointer has moved kDragThreshold
//             from where it was pressed; without such an object it never
//             does, and a click still counts.
//   Enter, Exit
//             to every object on the way from the hit object up, as the hit
//             changes: exits first (the deepest first), then enters (the
//             outermost first). The mouse hovers whether pressed or not; a
//             touch enters on press, follows while held and exits on release.
//             The hover is checked again every frame, so objects that appear
//             or move under a resting mouse are entered too.
// Objects removed or made inactive during a gesture get nothing more.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_events.h"

namespace tw {

class Node;

class EventSystem {
public:
    // Canvas units a held pointer travels from its press before the press
    // becomes a drag.
    static constexpr float kDragThreshold = 10;

    // The object of the topmost hit target at a point (canvas units), or null.
    static Node* Raycast(Vec2 point);
    // Every object with a hit target at the point, the topmost first.
    static std::vector<Node*> RaycastAll(Vec2 point);

    // Hands an event to `target` as if the pointer had hit it: it goes to the
    // nearest object from target upwards that wants it. Returns that object,
    // or null when none does. The running gesture is not changed, so the
    // real Up and Click of the pointer still go where they would have.
    static Node* Send(Node& target, PointerEventKind kind, const PointerEvent& event);

    // The control picked by the last press (a pressed button or switch
    // selects itself); null after a press on anything else.
    static Node* Selected();
    static void SetSelected(Node* node);

    // --- for Input: the pointer events as it applies them, in order ---
    static void Pressed(int pointerId, Vec2 position);
    static void Moved(int pointerId, Vec2 position);
    static void Released(int pointerId, Vec2 position);
    // After a frame's events: what each present pointer hovers now.
    static void RefreshHover();
    static void Reset();
};

}  // namespace tw
