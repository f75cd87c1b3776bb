/*
 * Turns the length of one finger's press into a dot or a dash. GoDown records the pointer and the
 * time, and ComeUp measures and fires the action. ShowDown alone sets the lever and lamp during
 * use, from the down state and solved_.
 */
#include "events/MorseKey.h"

#include "platform/core/node.h"
#include "platform/core/time.h"

TW_REGISTER(MorseKey, tw::Selectable) {
    type.Field("dashSeconds", &MorseKey::dashSeconds);
    type.Field("onShort", &MorseKey::onShort);
    type.Field("onLong", &MorseKey::onLong);
    type.Field("lever", &MorseKey::lever);
    type.Field("pressDepth", &MorseKey::pressDepth);
    type.Field("lamp", &MorseKey::lamp);
    type.Field("lampLitColor", &MorseKey::lampLitColor);
    type.Field("lampOutColor", &MorseKey::lampOutColor);
    type.Field("lampSolvedColor", &MorseKey::lampSolvedColor);
    type.Method("ShowSolved", &MorseKey::ShowSolved);
}

void MorseKey::Awake() {
    Selectable::Awake();
    // The rest height is kept so each press is an offset from it and repeated presses do not
    // drift.
    if (lever) leverRestY_ = lever->rect.anchoredPosition.y;
    if (lamp) lamp->color = lampOutColor;
}

void MorseKey::OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) {
    Selectable::OnPointer(kind, event);
    if (kind == tw::PointerDown) GoDown(event.pointerId);
    if (kind == tw::PointerUp) ComeUp(event.pointerId);
}

void MorseKey::GoDown(int pointerId) {
    if (IsDown() || solved_ || !IsInteractable()) return;
    heldBy_ = pointerId;
    downSince_ = tw::Time::RealTime();
    ShowDown(true);
}

void MorseKey::ComeUp(int pointerId) {
    // Ignores the release of a finger that is not holding the key, including one whose hold was
    // dropped by ShowSolved or OnDisable.
    if (pointerId != heldBy_) return;
    heldBy_ = kNobody;
    ShowDown(false);
    // With dashSeconds 0.3, a press of 0.2 s is a dot and one of 0.5 s a dash.
    const bool dash = tw::Time::RealTime() - downSince_ >= dashSeconds;
    (dash ? onLong : onShort).Invoke();
}

void MorseKey::ShowSolved() {
    solved_ = true;
    heldBy_ = kNobody;
    ShowDown(false);
}

void MorseKey::OnDisable() {
    Selectable::OnDisable();
    heldBy_ = kNobody;  // a key that goes away mid-press keys nothing
    ShowDown(false);
}

void MorseKey::ShowDown(bool down) {
    if (lever) lever->rect.anchoredPosition.y = leverRestY_ - (down ? pressDepth : 0);
    // Solved outranks down, so solved_ must be set before ShowDown is called.
    if (lamp) lamp->color = solved_ ? lampSolvedColor : down ? lampLitColor : lampOutColor;
}
