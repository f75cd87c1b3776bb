/*
 * Holds a dot's reached state, centre and last pointer, which the pattern lock reads from its
 * bound handlers.
 */
#include "events/GraphicLock_Item.h"

TW_REGISTER(GraphicLock_Item, tw::Component) {
    type.Field("m_isActive", &GraphicLock_Item::m_isActive);
    type.Field("centerPosition", &GraphicLock_Item::centerPosition);
    type.Field("litObject", &GraphicLock_Item::litObject);
}

void GraphicLock_Item::Awake() { WantPointerEvents(tw::PointerDown | tw::PointerEnter); }

// Read once, so a dot moved later still has its lines drawn to the old place.
void GraphicLock_Item::Start() { centerPosition = GetNode().rect.anchoredPosition; }

void GraphicLock_Item::SetReached(bool reached) {
    m_isActive = reached;
    if (litObject) litObject->SetActive(reached);
}

void GraphicLock_Item::OnPointer(tw::PointerEventKind, const tw::PointerEvent& event) {
    lastPointer_ = event.pointerId;
}
