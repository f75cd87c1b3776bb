// The tweens of the lock panels that judge by themselves (the nine-grid
// panels, the Morse key): the scale tweens on the panel's root object,
// element 0 opening the panel and element 1 closing it, and the colour
// tweens of their cells.
#pragma once

#include <cstddef>
#include <vector>

#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace tw {
class Component;
}

// The scale tweens of the event's object, in their order on it. A panel
// with fewer than two is reported (it then opens or closes without motion).
std::vector<tw::Ref<UTweenScale>> FetchPanelScaleTweens(const tw::Component& event);

// tweens[index], or null when there is none.
template <class T>
T* TweenAt(const std::vector<tw::Ref<T>>& tweens, size_t index) {
    return index < tweens.size() ? tweens[index].Get() : nullptr;
}

// Plays the tween again from its start; nothing for null.
void RestartTween(UTweener* tween);

// How long the tween runs, in seconds; 0 for null.
float TweenSeconds(const UTweener* tween);

// Plays the tween from its start and ends once it has run (at once, a
// frame later, for null).
tw::Routine IE_PlayTween(UTweener* tween);
