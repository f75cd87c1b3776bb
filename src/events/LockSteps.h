// LockSteps: small steps that the lock panels share beyond their judging
// bases and their tweens (LockTweens.h): the locks that judge by themselves
// (the ball keypad, the digit counters, the word wheels) report "already
// open" and close as the bases do, and these locks show a right or a wrong
// entry on their frame (LockPanel) the same way.
#pragma once

#include <string>

#include "platform/core/routine.h"

class EventBase;
class UTweener;

namespace tw {
class Component;
class Graphic;
class Node;
}  // namespace tw

// The lock's card is held (hidden cards count): "Game_IsOpened" is typed and
// the lock removed. True when that happened.
bool RemoveIfOpenedAlready(EventBase& lock, const std::string& completeItem);

// Routine (of the lock): plays the closing tween from its start, waits for
// it and removes the lock's object.
tw::Routine IE_CloseLock(tw::Node& lock, UTweener* closing);

// A right entry: the frame's amber state and the correct sound.
void ShowLockSolved(const tw::Component& lock);
// The player tries again: the feedback line is the frame's own again.
void ShowLockHint(const tw::Component& lock);
// Paints a part of the device in the frame's solved colour (amber).
void PaintSolved(const tw::Component& lock, tw::Graphic* part);
// A wrong entry: the device shakes, the feedback line turns red, and the
// error sound plays.
void ShowLockWrong(const tw::Component& lock);
