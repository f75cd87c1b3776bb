// PanelTweens: how the scripted panels move the parts of their devices:
// position and rotation tweens whose ends change from one move to the next.
// (The panels' opening and closing scale tweens: events/LockTweens.h.)
#pragma once

#include "frontend/UTweenVector.h"
#include "platform/core/math.h"

// Plays the tween from `form` to `to` from its start, even when it is
// still running towards an earlier end; nothing for null.
void PlayBetween(UTweenVector* tween, tw::Vec3 form, tw::Vec3 to);

// The tween is still on its way (a tween on an inactive object is not).
bool IsPlaying(const UTweener* tween);
