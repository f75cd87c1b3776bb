/*
 * Turns pointer events into runs of call lists. The lists that have calls decide which kinds are
 * asked for, and OnPointer runs the list belonging to the kind that arrives.
 */
#include "platform/ui/pointer_trigger.h"

namespace tw {

TW_REGISTER(PointerTrigger, Component) {
    type.Field("onPointerDown", &PointerTrigger::onPointerDown);
    type.Field("onPointerUp", &PointerTrigger::onPointerUp);
    type.Field("onPointerEnter", &PointerTrigger::onPointerEnter);
    type.Field("onPointerExit", &PointerTrigger::onPointerExit);
}

void PointerTrigger::TakeBoundEvents() {
    unsigned kinds = 0;
    if (!onPointerDown.Empty()) kinds |= PointerDown;
    if (!onPointerUp.Empty()) kinds |= PointerUp;
    if (!onPointerEnter.Empty()) kinds |= PointerEnter;
    if (!onPointerExit.Empty()) kinds |= PointerExit;
    // The mask is built anew from the lists' present state, so a later call also drops kinds whose
    // lists have become empty.
    WantPointerEvents(kinds);
}

void PointerTrigger::OnPointer(PointerEventKind kind, const PointerEvent&) {
    switch (kind) {
        case PointerDown: onPointerDown.Invoke(); break;
        case PointerUp: onPointerUp.Invoke(); break;
        case PointerEnter: onPointerEnter.Invoke(); break;
        case PointerExit: onPointerExit.Invoke(); break;
        default: break;
    }
}

}  // namespace tw
