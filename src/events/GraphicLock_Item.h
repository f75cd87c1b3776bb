// GraphicLock_Item: one dot of the drawn pattern (GraphicLock). It keeps
// whether the current attempt has reached it and its centre, and notes the
// pointer that last pressed or entered it, so the lock follows one finger
// and ignores the others. It hears those events before the dot's
// PointerTrigger (it comes first on the dot), whose calls tell the lock.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"

class GraphicLock_Item : public tw::Component {
    TW_COMPONENT(GraphicLock_Item)
public:
    bool m_isActive = false;    // reached in this attempt
    tw::Vec2 centerPosition;    // the dot's own layout position, taken when it first shows
    tw::Ref<tw::Node> litObject;  // template data: shown while the dot is reached

    tw::Vec2 GetCenterPosition() const { return centerPosition; }
    // Marks the dot reached or not, showing or hiding its light.
    void SetReached(bool reached);
    // The pointer that last pressed or entered the dot (-1: none yet).
    int LastPointer() const { return lastPointer_; }

    void OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int lastPointer_ = -1;
};
