// Text meshes: a label's characters as quads with a colour at each corner,
// for effects that recolour or move them (a gradient over a title). The
// drawing backend builds the mesh of every Text command, lets the label's
// enabled TextMeshEffects change it, and stretches each glyph's picture
// over its quad with the corners' colours.
//
// A character's quad spans its advance across, and from its line's lowest
// descent to its line's highest ascent up (so every quad of a line is as
// tall as the line), in the label's local units. Every character of the
// command's runs has a quad, spaces too, in reading order: quad k is the
// k-th character, its vertices 4k..4k+3.
//
// Vertex colours are the text's own colours: the label's colour, or a
// tag's (its alpha times the label's). The fading that the graphic's alpha
// and its groups' opacity add is left out of the mesh and multiplied in by
// the backend after the effects ran (TextFade), so recoloured text still
// fades with its panel.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_measurer.h"

namespace tw {

class Node;

struct TextVertex {
    Vec2 position;  // local units, y up
    Color color;
};

// Vertices of one quad, in this order.
enum TextQuadCorner { BottomLeft, BottomRight, TopRight, TopLeft, kTextQuadCorners };

// A component that changes the text mesh of the labels on its object.
class TextMeshEffect : public Component {
    TW_COMPONENT(TextMeshEffect)
public:
    // Changes `vertices` in place (4 per character, see above). Called
    // whenever the label is drawn; it must not add or remove vertices.
    virtual void ModifyMesh(std::vector<TextVertex>& vertices) const = 0;
};

// Colours the text from bottomColor at its lowest vertex to topColor at
// its highest, across the whole text rather than each character. The
// colours replace the text's own.
class VerticalGradient : public TextMeshEffect {
    TW_COMPONENT(VerticalGradient)
public:
    Color topColor{1, 1, 1, 1};
    Color bottomColor{0, 0, 0, 1};
    void ModifyMesh(std::vector<TextVertex>& vertices) const override;
};

// Calls fn(run, codePoint, penX, advance) for every character of the
// command's runs, in mesh order.
template <class F>
void ForEachTextCharacter(const DrawCommand& text, F&& fn) {
    if (!text.text) return;
    const TextLayout& layout = *text.text;
    for (const TextRun& run : text.runs) {
        float x = run.x;
        for (uint32_t i = run.sourceIndex; i < run.sourceIndex + run.characterCount; ++i) {
            fn(run, layout.source.chars[i].cp, x, layout.advances[i]);
            x += layout.advances[i];
        }
    }
}

// The mesh of a Text command, into `out` (its buffer reused). `measurer`
// must be the one the label's layout was made with.
void BuildTextMesh(const DrawCommand& text, const TextMeasurer& measurer, std::vector<TextVertex>& out);

// Runs the enabled TextMeshEffects of `node` on `vertices`, in component
// order. True when there was one.
bool ApplyTextMeshEffects(const Node& node, std::vector<TextVertex>& vertices);

// What the graphic's alpha and its groups' opacity multiply the mesh's
// alpha by (1 for a command with no graphic).
float TextFade(const DrawCommand& text);

}  // namespace tw
