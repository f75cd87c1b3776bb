// Contrast between two colours as the web's accessibility guidelines
// measure it (1:1 to 21:1; body text wants 4.5:1).
#pragma once

#include <cmath>
#include <utility>

#include "platform/core/math.h"

namespace tw {

// `top` (with its alpha) over the opaque `bottom`.
inline Color Over(Color top, Color bottom) {
    return {top.r * top.a + bottom.r * (1 - top.a), top.g * top.a + bottom.g * (1 - top.a),
            top.b * top.a + bottom.b * (1 - top.a), 1};
}

inline float RelativeLuminance(Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}

}  // namespace tw
