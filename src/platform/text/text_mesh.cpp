/*
 * Builds one quad per character of a text command and lets the node's components change the
 * vertices. BuildTextMesh takes the colours with the fade divided out; the effects then run on
 * that mesh, and TextFade gives the factor to multiply back in afterwards.
 */
#include "platform/text/text_mesh.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/ui/graphic.h"

namespace tw {

TW_REGISTER(TextMeshEffect, Component) {}

TW_REGISTER(VerticalGradient, TextMeshEffect) {
    type.Field("topColor", &VerticalGradient::topColor);
    type.Field("bottomColor", &VerticalGradient::bottomColor);
}

void VerticalGradient::ModifyMesh(std::vector<TextVertex>& vertices) const {
    // minmax_element returns the end iterator for an empty mesh, which must not be read.
    if (vertices.empty()) return;
    auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(), [](const TextVertex& a, const TextVertex& b) {
        return a.position.y < b.position.y;
    });
    float bottom = low->position.y, extent = high->position.y - bottom;
    for (TextVertex& v : vertices) {
        // Vertices all at one height would divide by zero; they take bottomColor.
        float t = extent > 0 ? Clamp01((v.position.y - bottom) / extent) : 0;
        v.color = bottomColor + (topColor - bottomColor) * t;
    }
}

namespace {

struct LineExtent {
    float ascent = 0, descent = 0;
};

// The highest ascent and lowest descent of the line's characters, over the
// whole line of the layout, so quads do not change while text is typed out.
LineExtent ExtentOf(const TextLayout& layout, uint32_t line, const TextMeasurer& m) {
    LineExtent e;
    // A line number outside the layout gives zero extents.
    if (line >= layout.lines.size()) return e;
    for (const TextRun& run : layout.RunsOf(layout.lines[line])) {
        float ascent = m.Ascent(run.size, run.fontStyle);
        e.ascent = std::max(e.ascent, ascent);
        // Ascent and descent are maximised apart, since the tallest and the deepest run of a line
        // may differ.
        e.descent = std::max(e.descent, m.LineHeight(run.size, run.fontStyle) - ascent);
    }
    return e;
}

}  // namespace

float TextFade(const DrawCommand& text) {
    // Avoids dividing by zero when the graphic itself is fully transparent.
    if (!text.graphic || text.graphic->color.a <= 0) return 1;
    return text.color.a / text.graphic->color.a;
}

void BuildTextMesh(const DrawCommand& text, const TextMeasurer& measurer, std::vector<TextVertex>& out) {
    out.clear();
    float fade = TextFade(text);
    const TextRun* current = nullptr;
    Color color;
    LineExtent extent;
    uint32_t extentLine = UINT32_MAX;
    ForEachTextCharacter(text, [&](const TextRun& run, char32_t, float x, float advance) {
        // Colour and extent are worked out once per run, and the extent again just when the line
        // changes.
        if (&run != current) {
            current = &run;
            color = RunColor(text, run);
            // Undoes the fade already in the run's colour: alpha 0.25 at fade 0.5 is stored as
            // 0.5. At fade 0 the original cannot be recovered, so 0 is stored.
            color.a = fade > 0 ? color.a / fade : 0;
            if (run.line != extentLine) {
                extent = ExtentOf(*text.text, run.line, measurer);
                extentLine = run.line;
            }
        }
        float bottom = run.baseline - extent.descent, top = run.baseline + extent.ascent;
        out.push_back({{x, bottom}, color});
        out.push_back({{x + advance, bottom}, color});
        out.push_back({{x + advance, top}, color});
        out.push_back({{x, top}, color});
    });
}

bool ApplyTextMeshEffects(const Node& node, std::vector<TextVertex>& vertices) {
    bool any = false;
    for (auto& c : node.Components()) {
        // The type test makes the static_cast below valid.
        if (!c->Enabled() || !c->Type().IsA(TextMeshEffect::StaticType())) continue;
        static_cast<const TextMeshEffect&>(*c).ModifyMesh(vertices);
        any = true;
    }
    return any;
}

}  // namespace tw
