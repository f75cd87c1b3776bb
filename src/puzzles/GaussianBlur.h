// GaussianBlur: the camera effect that blurs the whole screen with a
// separable Gaussian; each of `iteration` repetitions is a vertical pass
// with the offsets (0, BlurRadius) and then a horizontal one with
// (BlurRadius, 0), on working images of the screen's size shifted right
// by `downSample` bits. Every frame, before drawing, it hands these
// settings to its material (the engine's ScreenBlur, which runs the passes
// as the frame is drawn); without a material the screen stays sharp.
//
// BlurRadius is the step between the kernel's taps in working pixels, so
// on the 720 x 1280 canvas it is BlurRadius * 2^downSample canvas pixels.
#pragma once

#include "puzzles/PostEffectBase.h"

class GaussianBlur : public PostEffectBase {
    TW_COMPONENT(GaussianBlur)
public:
    float BlurRadius = 0;
    int downSample = 1;
    int iteration = 1;

    // The frame's hook: the material takes this frame's settings.
    void OnRenderImage();

protected:
    void LateUpdate() override { OnRenderImage(); }
    void OnDisable() override;
};
