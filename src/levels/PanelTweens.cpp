#include "levels/PanelTweens.h"

#include <string>

#include "platform/core/node.h"

std::vector<tw::Ref<UTweenScale>> PanelScaleTweens(const tw::Component& event) {
    std::vector<tw::Ref<UTweenScale>> tweens;
    for (UTweenScale* tween : event.GetNode().GetComponents<UTweenScale>()) tweens.emplace_back(tween);
    if (tweens.size() < 2)
        event.LogError("the panel's object has " + std::to_string(tweens.size()) +
                       " scale tweens; it needs two, the first to open the panel and the second to close it");
    return tweens;
}

void PlayFromStart(const std::vector<tw::Ref<UTweenScale>>& tweens, size_t index) {
    if (index >= tweens.size() || !tweens[index]) return;
    tweens[index]->ReSetToStart();
    tweens[index]->SetEnabled(true);
}

void PlayBetween(UTweenVector* tween, tw::Vec3 form, tw::Vec3 to) {
    if (!tween) return;
    tween->Form = form;
    tween->To = to;
    // Enabling takes the way from Form to To anew.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    tween->ReSetToStart();
}

bool IsPlaying(const UTweener* tween) { return tween && tween->IsActiveAndEnabled() && tween->start; }
