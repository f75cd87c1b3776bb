// ScreenBlur: blurs everything drawn before it in the frame, over the whole
// screen, with a separable Gaussian: each iteration one vertical and one
// horizontal pass whose taps lie `radius` canvas pixels apart, on a working
// image of the screen's size divided by 2^downSample. Radius 0 is sharp;
// growing it blurs more. Never takes the pointer.
#pragma once

#include "platform/ui/graphic.h"

namespace tw {

class ScreenBlur : public Graphic {
    TW_COMPONENT(ScreenBlur)
public:
    ScreenBlur() { raycastTarget = false; }

    float radius = 0;     // canvas pixels between taps
    int downSample = 1;   // 0..4
    int iteration = 1;    // repetitions of the two passes

    // One Blur command, unless the blur would change nothing (radius 0 or
    // fully transparent).
    void Draw(DrawList& list, const DrawState& state) const override;
    bool Hits(Vec2) const override { return false; }
};

}  // namespace tw
