#include "platform/render/high_contrast.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <vector>

#include "platform/render/contrast.h"
#include "platform/render/draw_list.h"
#include "platform/ui/graphic.h"

namespace tw {

namespace {

constexpr float kDarkLuminance = 0.18f;  // below it a colour counts as dark
constexpr float kDarkKept = 0.45f;       // the share of a dark colour kept
constexpr float kLightGain = 0.5f;       // the share of the way to white a light colour goes
constexpr float kReadable = 4.5f;        // the contrast a label must reach
constexpr float kEdge = 3;               // canvas units: the width of a face's edge
constexpr float kOpaqueFace = 0.9f;      // faces at least this opaque get an edge
constexpr float kBackdropAlpha = 0.5f;   // a face this opaque hides what lies under it

const Color kContrastWhite{1, 1, 1, 1};
const Color kContrastBlack{0, 0, 0, 1};

bool IsDarkColour(Color c) { return RelativeLuminance(c) < kDarkLuminance; }

Color ColourWithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// White on dark, black on light: the edge or outline that stands out most.
Color StandOutColour(Color c, float alpha) { return ColourWithAlpha(IsDarkColour(c) ? kContrastWhite : kContrastBlack, alpha); }

// Each side of the outline at least `width` out, on the side it was.
Vec2 WidenedOutline(Vec2 distance, float width) {
    auto widen = [width](float v) { return std::copysign(std::max(std::fabs(v), width), v); };
    return {widen(distance.x), widen(distance.y)};
}

Rect CanvasBoxOf(const DrawCommand& c) {
    const Rect& r = c.local;
    Vec2 corners[4] = {c.world.Apply({r.x, r.y}), c.world.Apply({r.x + r.width, r.y}),
                       c.world.Apply({r.x, r.y + r.height}), c.world.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool BoxCovers(const Rect& box, Vec2 p) {
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

// The faces that hide what lies under them (quads at least half opaque),
// in drawing order, with their boxes on the canvas.
struct HidingFace {
    size_t index;
    Rect box;
    Color color;  // over the night
};

void FindHidingFaces(const std::vector<DrawCommand>& commands, std::vector<HidingFace>& out) {
    out.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::Quad && c.color.a >= kBackdropAlpha)
            out.push_back({i, CanvasBoxOf(c), Over(c.color, kContrastBlack)});
    }
}

// The face a label or a face stands on: the topmost face drawn before it
// that covers its centre and hides what is under it; the night (black)
// when none does.
Color FaceBehind(const std::vector<DrawCommand>& commands, const std::vector<HidingFace>& faces, size_t index) {
    const DrawCommand& c = commands[index];
    Vec2 centre = c.world.Apply({c.local.x + c.local.width / 2, c.local.y + c.local.height / 2});
    auto below = std::lower_bound(faces.begin(), faces.end(), index,
                                  [](const HidingFace& face, size_t i) { return face.index < i; });
    for (auto it = std::make_reverse_iterator(below); it != faces.rend(); ++it)
        if (BoxCovers(it->box, centre)) return it->color;
    return kContrastBlack;
}

// A face that does not stand out from its ground by itself gets an edge
// that does: outlined faces (the reply slots) and opaque faces that take
// taps (cards, buttons). An outline of a face that stands out is made to
// stand out too.
void StrengthenFace(std::vector<DrawCommand>& commands, const std::vector<HidingFace>& faces, size_t index) {
    DrawCommand& face = commands[index];
    bool wanted = face.outline.on || (face.graphic && face.graphic->raycastTarget && face.color.a >= kOpaqueFace);
    if (!wanted) return;
    Color ground = FaceBehind(commands, faces, index);
    if (!face.outline.on) {
        if (ContrastRatio(Over(face.color, ground), ground) >= kReadable) return;
        face.outline = {true, {}, {kEdge, -kEdge}};
        face.outline.color.a = face.color.a;
    }
    face.outline.color = StandOutColour(ground, face.outline.color.a);
    face.outline.distance = WidenedOutline(face.outline.distance, kEdge);
}

void MakeLabelReadable(DrawCommand& text, Color behind) {
    Color solid = ColourWithAlpha(text.color, 1);
    if (ContrastRatio(solid, behind) < kReadable)
        solid = ContrastRatio(kContrastWhite, behind) >= ContrastRatio(kContrastBlack, behind) ? kContrastWhite : kContrastBlack;
    text.color = ColourWithAlpha(solid, text.color.a);
    if (text.outline.on) text.outline.color = StandOutColour(solid, text.outline.color.a);
}

}  // namespace

Color StrongerColor(Color c) {
    if (IsDarkColour(c)) return {c.r * kDarkKept, c.g * kDarkKept, c.b * kDarkKept, c.a};
    return {c.r + (1 - c.r) * kLightGain, c.g + (1 - c.g) * kLightGain, c.b + (1 - c.b) * kLightGain, c.a};
}

void ApplyHighContrast(DrawList& list) {
    std::vector<DrawCommand>& commands = list.commands;
    for (DrawCommand& c : commands) c.color = StrongerColor(c.color);
    // Edges and labels read against the faces as they are drawn now. The
    // list is kept, so a still frame allocates nothing.
    static std::vector<HidingFace> faces;
    FindHidingFaces(commands, faces);
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == DrawCommand::Kind::Quad) StrengthenFace(commands, faces, i);
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == DrawCommand::Kind::Text)
            MakeLabelReadable(commands[i], FaceBehind(commands, faces, i));
}

}  // namespace tw
