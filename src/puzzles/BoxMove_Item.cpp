/*
 * Slides one box: Moving stores the start and end of a step, and Update moves the anchored
 * position between them until tempMovingTime reaches movingTime. The step length and the blocking
 * test come from BoxMoveRules, fed by AsBox with the node's current position and width.
 */
#include "puzzles/BoxMove_Item.h"

#include "platform/core/node.h"
#include "platform/core/time.h"

TW_REGISTER(BoxMove_Item, tw::Component) {
    type.Field("movingTime", &BoxMove_Item::movingTime);
    type.Field("onTargetMark", &BoxMove_Item::onTargetMark);
    type.Field("targetPosition", &BoxMove_Item::targetPosition);
    type.Field("preAnchoredPosition", &BoxMove_Item::preAnchoredPosition);
    type.Enum("statue", &BoxMove_Item::statue, {"Idle", "Moving"});
    type.Field("tempMovingTime", &BoxMove_Item::tempMovingTime);
}

tw::Vec2 BoxMove_Item::GetPosition() const { return GetNode().rect.anchoredPosition; }

float BoxMove_Item::GetWidth() const { return GetNode().Size().x; }

bool BoxMove_Item::CanMoveTo(tw::Vec2 direction, tw::Vec2 position) const {
    return BoxMoveRules::CanMoveTo(AsBox(), direction, position);
}

void BoxMove_Item::Moving(tw::Vec2 direction) {
    // The step starts from where the box is now, even if an earlier slide has not finished.
    preAnchoredPosition = GetPosition();
    targetPosition = BoxMoveRules::NextPosition(AsBox(), direction);
    statue = Statue::Moving;
    tempMovingTime = 0;
}

void BoxMove_Item::ShowOnTarget(bool onTarget) {
    if (onTargetMark) onTargetMark->SetActive(onTarget);
}

void BoxMove_Item::Update() {
    if (statue != Statue::Moving) return;
    tw::Vec2& position = GetNode().rect.anchoredPosition;
    // With movingTime 0.5 and 0.25 s counted the box is halfway. A movingTime of 0 goes straight
    // to the other branch, so there is no division by zero.
    if (tempMovingTime < movingTime) {
        tempMovingTime += tw::Time::DeltaTime();
        // Not clamped: the last frame may overshoot a little before the
        // box is put exactly on its place on the next one.
        position = preAnchoredPosition + (targetPosition - preAnchoredPosition) * (tempMovingTime / movingTime);
    } else {
        // Ending on the exact place keeps overshoot from adding up over several steps.
        position = targetPosition;
        statue = Statue::Idle;
    }
}
