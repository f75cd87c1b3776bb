// PointerTrigger: binds what a pointer does on any object to calls made by
// name, the way a button binds its click:
//
//   {"type": "PointerTrigger",
//    "onPointerDown":  [{"target": "/", "method": "GraphicLock.M_OnPointDown", "arg": 3}],
//    "onPointerEnter": [{"target": "/", "method": "GraphicLock.M_OnPointEnter", "arg": 3}]}
//
// Each list runs with its calls' own arguments (an int, a string or a bool;
// a call without one gets its method's empty value). The events are the
// event system's (event_system.h): a press on the object, the release of a
// pointer that pressed it (wherever it is released), and a pointer coming
// over or leaving it. Every pointer is followed on its own, so several
// fingers, one per object, each reach their own object; a touch enters on
// press, follows while held and leaves on release.
//
// The object needs a hit target (a Graphic with raycastTarget) for presses
// and the hover to find it. A trigger takes only the events it has calls
// for, so a press it does not bind still reaches the objects above it.
#pragma once

#include "platform/core/actions.h"
#include "platform/core/component.h"

namespace tw {

class PointerTrigger : public Component {
    TW_COMPONENT(PointerTrigger)
public:
    ActionList onPointerDown;
    ActionList onPointerUp;
    ActionList onPointerEnter;
    ActionList onPointerExit;

    // Takes the events whose lists have calls. Done when the object wakes
    // and at every enabling, so lists set in data count; code that binds
    // calls to a trigger already awake calls it afterwards.
    void TakeBoundEvents();

    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

protected:
    void Awake() override { TakeBoundEvents(); }
    void OnEnable() override { TakeBoundEvents(); }
};

}  // namespace tw
