// Playing the game from a test as a player would: frames of 1/60 s, and
// taps (a press and a release on a point, a frame each).
#pragma once

#include "platform/core/frame.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/input/input.h"

namespace testsupport {

inline void PlayFrames(int count, float step = 1 / 60.f) {
    for (int i = 0; i < count; ++i) tw::Frame::Run(step);
}

// A press and release at a point (canvas units), a frame each.
inline void TapAt(tw::Vec2 at, float step = 1 / 60.f) {
    tw::Input::PointerMoved(0, at);
    tw::Input::PointerPressed(0, at);
    tw::Frame::Run(step);
    tw::Input::PointerReleased(0, at);
    tw::Frame::Run(step);
}

// A tap on the centre of the object.
inline void TapOn(const tw::Node& node, float step = 1 / 60.f) { TapAt(node.ScreenRect().Center(), step); }

}  // namespace testsupport
