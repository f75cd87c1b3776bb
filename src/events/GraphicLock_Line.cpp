/*
 * Restarts a line's correct or error colour tween when the pattern lock shows its result.
 */
#include "events/GraphicLock_Line.h"

#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"

TW_REGISTER(GraphicLock_Line, tw::Component) {
    type.Field("tweenColors", &GraphicLock_Line::tweenColors);
    type.Method("ShowCorrectEff", &GraphicLock_Line::ShowCorrectEff);
    type.Method("ShowErrorEff", &GraphicLock_Line::ShowErrorEff);
    type.Method("LineChangeToWhite", &GraphicLock_Line::LineChangeToWhite);
}

// Clearing first keeps the list to this node's own tweens, in the order fetched, which the two
// flashes rely on by index.
void GraphicLock_Line::Awake() {
    tweenColors.clear();
    for (UTweenColor* tween : GetNode().GetComponents<UTweenColor>()) tweenColors.emplace_back(tween);
}

void GraphicLock_Line::ShowCorrectEff() {
    if (!tweenColors.empty()) RestartTween(tweenColors[0].Get());
}

void GraphicLock_Line::ShowErrorEff() {
    // A line with fewer than two tweens shows no error flash.
    if (tweenColors.size() > 1) RestartTween(tweenColors[1].Get());
}

void GraphicLock_Line::LineChangeToWhite() {
    if (auto* image = GetNode().GetComponent<tw::Graphic>()) image->color = {1, 1, 1, 1};
}
