// TextGradient: recolours a label's text from bottomColor to topColor
// across the whole text: bottom to top (Vertical) or left to right
// (Horizontal). Every time the text's mesh is built, each vertex takes,
// channel by channel in 8-bit steps (truncated), the share of the way its
// height (or its x) lies between the text's lowest and highest vertex
// (leftmost and rightmost); the text's own colours are replaced, not
// blended. A text with no extent in that direction (every vertex on one
// line, or one column) takes topColor; an empty text has no vertices.
//
// The engine's tw::VerticalGradient is the float, vertical-only form; this
// one is the game's, with its 8-bit colours and both directions.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/text/text_mesh.h"

class TextGradient : public tw::TextMeshEffect {
    TW_COMPONENT(TextGradient)
public:
    enum class GradientType : int { Horizontal, Vertical };

    // Scene data; read as 8-bit colours (each channel rounded to 0..255).
    tw::Color topColor{1, 1, 1, 1};     // the top (Vertical) or right (Horizontal) edge
    tw::Color bottomColor{0, 0, 0, 1};  // the bottom or left edge
    GradientType gradientType = GradientType::Vertical;

    void ModifyMesh(std::vector<tw::TextVertex>& vertices) const override;

    // The colour at share t (0..1) of the way from bottom to top, in 8-bit
    // channels, each truncated.
    static tw::Color Between(tw::Color bottom, tw::Color top, float t);
};
