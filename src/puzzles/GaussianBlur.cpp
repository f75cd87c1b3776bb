#include "puzzles/GaussianBlur.h"

#include <algorithm>

TW_REGISTER(GaussianBlur, PostEffectBase) {
    type.Field("BlurRadius", &GaussianBlur::BlurRadius);
    type.Field("downSample", &GaussianBlur::downSample);
    type.Field("iteration", &GaussianBlur::iteration);
}

namespace {
constexpr int kMostDownSample = 4;  // what the screen blur works with
}

void GaussianBlur::OnRenderImage() {
    tw::ScreenBlur* material = _Material();
    if (!material) return;
    material->downSample = std::clamp(downSample, 0, kMostDownSample);
    material->radius = BlurRadius * static_cast<float>(1 << material->downSample);
    material->iteration = iteration;
}

// A switched-off (or removed) effect leaves the picture alone, as an effect
// that is not run does.
void GaussianBlur::OnDisable() {
    if (tw::ScreenBlur* material = MadeMaterial()) material->radius = 0;
}
