// The screen blur in the SDL backend. SDL renderers have no shaders, so it
// reads back what the frame has drawn so far, blurs it on the CPU and
// draws the result over the whole canvas. Its buffers and texture are kept
// from frame to frame.
#pragma once

#include "platform/render/pixel_blur.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

class ScreenBlur;

class BlurPass {
public:
    explicit BlurPass(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    // Blurs the renderer's current target, which must be the canvas's size
    // in pixels, with the settings of `blur`; `opacity` (0..1) mixes the
    // blurred picture over the sharp one.
    void Apply(const ScreenBlur& blur, float opacity);

private:
    SDL_Renderer* renderer_;
    Pixels frame_, work_;
    BlurBuffers buffers_;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace tw
