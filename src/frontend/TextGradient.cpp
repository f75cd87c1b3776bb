/*
 * Recolours text vertices by where they lie in the text. ModifyMesh finds the lowest and highest
 * coordinate along the chosen axis, turns each vertex into a share between them and lets Between
 * mix the two colours channel by channel. Positions are only read; the colour is all that changes.
 */
#include "frontend/TextGradient.h"

#include <algorithm>
#include <cmath>

TW_REGISTER(TextGradient, tw::TextMeshEffect) {
    type.Field("topColor", &TextGradient::topColor);
    type.Field("bottomColor", &TextGradient::bottomColor);
    type.Enum("gradientType", &TextGradient::gradientType, {"Horizontal", "Vertical"});
}

namespace {

int GradientByteOf(float channel) { return static_cast<int>(std::lround(tw::Clamp01(channel) * 255)); }

float ChannelBetween(float bottom, float top, float t) {
    const int from = GradientByteOf(bottom), to = GradientByteOf(top);
    // From 0 to 255 at t = 0.5 gives 127.5, cut to 127 before it becomes a float channel again.
    return static_cast<float>(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t)) / 255;
}

}  // namespace

tw::Color TextGradient::Between(tw::Color bottom, tw::Color top, float t) {
    return {ChannelBetween(bottom.r, top.r, t), ChannelBetween(bottom.g, top.g, t),
            ChannelBetween(bottom.b, top.b, t), ChannelBetween(bottom.a, top.a, t)};
}

void TextGradient::ModifyMesh(std::vector<tw::TextVertex>& vertices) const {
    // With no vertices minmax_element returns end iterators, which must not be dereferenced below.
    if (vertices.empty()) return;
    const bool vertical = gradientType == GradientType::Vertical;
    auto coordinate = [vertical](const tw::TextVertex& v) { return vertical ? v.position.y : v.position.x; };
    auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(), [&](const auto& a, const auto& b) {
        return coordinate(a) < coordinate(b);
    });
    const float from = coordinate(*low), extent = coordinate(*high) - from;
    for (tw::TextVertex& v : vertices) {
        // A flat text has no share to give; it shows the top colour.
        const float t = extent > 0 ? tw::Clamp01((coordinate(v) - from) / extent) : 1;
        v.color = Between(bottomColor, topColor, t);
    }
}
