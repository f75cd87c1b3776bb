// DrawList: what one frame draws, back to front, in canvas units. Built from
// the scene after layout; backends turn it into pixels and tests read it.
//
// Every enabled Graphic of every object that VisitInDrawOrder reaches adds
// its commands: an Image a Quad, a Label a Text. A command's colour is the
// graphic's colour with its alpha multiplied by the graphic's alpha and the
// groups' opacity; graphics that end fully transparent add nothing, nor do
// those wholly off the screen or outside their clip (culling.h).
//
// Commands point into the scene (the node, the picture name, the label's
// laid-out text) instead of copying it, so building the list allocates
// nothing once warm. Read them before the scene changes again.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/text_layout.h"
#include "platform/ui/image_fill.h"
#include "platform/ui/outline.h"

namespace tw {

class Node;
struct DrawState;

class Graphic;

struct DrawCommand {
    // Quad: images. Text: labels. Cutout: a cover with a round hole. Cube:
    // the faces of a turning cube. Blur: blurs everything drawn before it.
    // Pointer: the game's own pointer image.
    enum class Kind { Quad, Text, Cutout, Cube, Blur, Pointer };
    Kind kind = Kind::Quad;
    const Node* node = nullptr;
    // The graphic that made the command; backends read the settings of the
    // rarer kinds (cube faces, blur strength, text effects) from it.
    const Graphic* graphic = nullptr;
    Affine world;        // local units to canvas units
    Rect local;          // the rectangle in local units
    Color color;         // final colour, opacity included
    bool clipped = false;
    Rect clip;           // canvas units
    OutlineDraw outline;

    // Quad: the picture (a resource name under content/Images/, "" for plain
    // colour) stretched over `local`, tinted by `color`.
    std::string_view picture;
    FillDraw fill;
    float cornerRadius = 0;

    // Text: the runs to draw, in `local` units, from the label's layout.
    const TextLayout* text = nullptr;
    std::span<const TextRun> runs;
};

// The colour a text run is drawn in: its own tag colour, with the alpha
// scaled by the command's (so a hidden label hides its coloured runs too),
// or else the command's colour.
Color RunColor(const DrawCommand& command, const TextRun& run);

class DrawList {
public:
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }

    // A graphic's final colour: `color` with its alpha times `alpha` and the
    // groups' opacity in `state`.
    static Color FinalColor(Color color, float alpha, const DrawState& state);
    // Whether a graphic of that colour and alpha shows at all in `state`.
    static bool Visible(Color color, float alpha, const DrawState& state);
    // Appends a command of `graphic` in `state`, with place, clip and final
    // colour filled in; the caller fills in the rest.
    DrawCommand& Add(DrawCommand::Kind kind, const Graphic& graphic, const DrawState& state, Color color,
                     float alpha);
};

// Builds the frame's draw list from the current scene, reusing `out`'s
// buffer.
void BuildDrawList(DrawList& out);

}  // namespace tw
