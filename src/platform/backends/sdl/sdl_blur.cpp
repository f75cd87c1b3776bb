/*
 * Blurs what has been drawn so far: the frame is read back, shrunk, blurred small, enlarged and
 * copied over the target. If the texture cannot be made or the frame cannot be read, the sharp
 * picture stays.
 */
#include "platform/backends/sdl/sdl_blur.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/ui/screen_blur.h"

namespace tw {

namespace {
constexpr int kMaxDownSample = 4;  // a 45 x 80 working image: blurrier is pointless
}  // namespace

BlurPass::~BlurPass() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void BlurPass::Apply(const ScreenBlur& blur, float opacity) {
    // Made at the first call and tried again at the next one if that fails.
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, Screen::kPixelWidth, Screen::kPixelHeight);
        if (!texture_) return;
    }
    frame_.Resize(Screen::kPixelWidth, Screen::kPixelHeight);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame_.bytes.data(), frame_.Pitch()) != 0)
        return;
    int shift = std::clamp(blur.downSample, 0, kMaxDownSample);
    Downsample(frame_, shift, work_, buffers_);
    // The radius shrinks with the picture: 8 at a shift of 2 becomes 8 / 4 = 2. A negative
    // iteration count is taken as none.
    GaussianBlur(work_, blur.radius / float(1 << shift), std::max(0, blur.iteration), buffers_);
    Upsample(work_, frame_, buffers_);
    SDL_UpdateTexture(texture_, nullptr, frame_.bytes.data(), frame_.Pitch());
    // Fully opaque, the blurred frame replaces the sharp one outright,
    // whatever alpha the target holds.
    SDL_SetTextureBlendMode(texture_, opacity >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Set on each call because the texture keeps its last value; an opacity of 0.5 becomes 128.
    SDL_SetTextureAlphaMod(texture_, static_cast<Uint8>(std::lround(std::clamp(opacity, 0.f, 1.f) * 255)));
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace tw
