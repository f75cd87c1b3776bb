#include "platform/text/text_scale.h"

#include <algorithm>
#include <cmath>

namespace tw {

float TextScaleOf(TextSize size) {
    switch (size) {
        case TextSize::Large: return 1.15f;
        case TextSize::Largest: return 1.3f;
        case TextSize::Normal: break;
    }
    return 1;
}

TextSettings ScaledTextSettings(const TextSettings& settings, float scale) {
    if (scale <= 1) return settings;
    TextSettings scaled = settings;
    auto grown = [scale](int size) { return static_cast<int>(std::lround(static_cast<float>(size) * scale)); };
    if (!settings.bestFit) {
        scaled.bestFit = true;
        scaled.minSize = settings.fontSize;
        scaled.maxSize = grown(settings.fontSize);
    } else {
        scaled.minSize = std::min(settings.minSize, settings.maxSize);
        scaled.maxSize = grown(std::max(settings.minSize, settings.maxSize));
    }
    return scaled;
}

}  // namespace tw
