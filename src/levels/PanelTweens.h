// PanelTweens: how the scripted panels play their tween components. A
// panel's root carries two scale tweens, the first opening it and the
// second closing it; the devices drawn on a panel move their parts with
// position and rotation tweens whose ends change from one move to the next.
#pragma once

#include <vector>

#include "frontend/UTweenScale.h"
#include "frontend/UTweenVector.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tw {
class Component;
}

// The scale tweens of the event's own object, in their order on it. Fewer
// than two is reported: the panel then opens or closes without motion.
std::vector<tw::Ref<UTweenScale>> PanelScaleTweens(const tw::Component& event);

// Plays tweens[index] again from its start; nothing when there is none.
void PlayFromStart(const std::vector<tw::Ref<UTweenScale>>& tweens, size_t index);

// Plays the tween from `form` to `to` from its start, even when it is
// still running towards an earlier end; nothing for null.
void PlayBetween(UTweenVector* tween, tw::Vec3 form, tw::Vec3 to);

// The tween is still on its way (a tween on an inactive object is not).
bool IsPlaying(const UTweener* tween);
