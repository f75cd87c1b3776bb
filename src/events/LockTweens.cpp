/*
 * Finds, restarts and times a panel's tweens, accepting null throughout so a missing tween costs
 * the motion but not the step.
 */
#include "events/LockTweens.h"

#include <string>

#include "events/DecimalText.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

std::vector<tw::Ref<UTweenScale>> FetchPanelScaleTweens(const tw::Component& event) {
    std::vector<tw::Ref<UTweenScale>> tweens;
    for (UTweenScale* tween : event.GetNode().GetComponents<UTweenScale>()) tweens.emplace_back(tween);
    if (tweens.size() < 2)
        tw::Log::Error(DescribeReader(event) + ": the panel's object has " + std::to_string(tweens.size()) +
                       " scale tweens; it needs two, the first to open the panel and the second to close it");
    return tweens;
}

void RestartTween(UTweener* tween) {
    if (!tween) return;
    // Rewinding comes before enabling, so the tween runs from its start even if it had finished.
    tween->ReSetToStart();
    tween->SetEnabled(true);
}

float TweenSeconds(const UTweener* tween) { return tween ? tween->Duration : 0; }

tw::Routine IE_PlayTween(UTweener* tween) {
    RestartTween(tween);
    // Waits by the tween's Duration, not by watching its state.
    co_await tw::WaitSeconds{TweenSeconds(tween)};
}
