#include "levels/PanelTweens.h"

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
