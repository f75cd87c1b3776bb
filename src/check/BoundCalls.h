// BoundCalls: what a lock's template lets the player do to it, for the
// checks that its answers can be entered: the arguments of the calls bound
// (to buttons, pointer triggers, any list of calls in the template) to a
// method of the lock.
#pragma once

#include <set>
#include <string>

#include "platform/core/component.h"

// The whole-number arguments of every call to `method` of `lock` bound in
// the lock's object and everything under it ({3, 7} for two number buttons).
std::set<int> IntsBoundTo(const tw::Component& lock, const std::string& method);
