/*
 * Weighs two canvas-space rectangles against each other: the bounding box of what a command draws,
 * and the screen cut by its clip. The box starts from the command's local rectangle, or for text
 * from its runs, and is grown by the outline while still in local units, before the world
 * transform is applied. A command whose extent cannot be bounded is kept.
 */
#include "platform/render/culling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_measurer.h"
#include "platform/text/text_mesh.h"

namespace tw {

namespace {

// An offset may be negative, so its size is added on all four sides: {3, -3} turns a 10 x 10
// rectangle at 0, 0 into 16 x 16 at -3, -3.
Rect Grown(Rect r, Vec2 by) {
    by = {std::fabs(by.x), std::fabs(by.y)};
    return {r.x - by.x, r.y - by.y, r.width + 2 * by.x, r.height + 2 * by.y};
}

bool HasMeshEffect(const Node& node) {
    for (auto& c : node.Components())
        if (c->Enabled() && c->Type().IsA(TextMeshEffect::StaticType())) return true;
    return false;
}

// The runs' glyph boxes in local units. A glyph's box spans its advance and
// its line's descent and ascent, each less than the tallest line height of
// the runs.
Rect TextRunsExtent(const DrawCommand& text) {
    const TextMeasurer& measurer = TextMeasurer::Current();
    float lineHeight = 0;
    for (const TextRun& run : text.runs) lineHeight = std::max(lineHeight, measurer.LineHeight(run.size, run.fontStyle));
    constexpr float kFar = std::numeric_limits<float>::max();
    // Inverted at the start so that the first run sets all four edges. This needs at least one
    // run, which DrawnExtent checks first.
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (const TextRun& run : text.runs) {
        x0 = std::min(x0, run.x);
        x1 = std::max(x1, run.x + run.width);
        y0 = std::min(y0, run.baseline - lineHeight);
        y1 = std::max(y1, run.baseline + lineHeight);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Rect ShownArea(const DrawCommand& command) {
    return command.clipped ? Intersect(command.clip, Screen::Bounds()) : Screen::Bounds();
}

bool DrawnExtent(const DrawCommand& command, Rect& extent) {
    Rect local = command.local;
    switch (command.kind) {
        case DrawCommand::Kind::Quad:
        case DrawCommand::Kind::Cutout: break;
        case DrawCommand::Kind::Text:
            if (command.runs.empty() || (command.node && HasMeshEffect(*command.node))) return false;
            local = TextRunsExtent(command);
            break;
        case DrawCommand::Kind::Cube:
        case DrawCommand::Kind::Blur:
        case DrawCommand::Kind::Pointer: return false;
    }
    if (command.outline.on) local = Grown(local, command.outline.distance);
    extent = BoundingBox(Corners(command.world, local));
    return true;
}

bool CanShow(const DrawCommand& command) {
    Rect extent;
    // The extent is read only after a true result; on false it was not filled in.
    return !DrawnExtent(command, extent) || Overlap(extent, ShownArea(command));
}

}  // namespace tw
