#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/culling.h"
#include "platform/render/draw_order.h"
#include "platform/ui/graphic.h"

namespace tw {

Color RunColor(const DrawCommand& command, const TextRun& run) {
    if (!run.ownColor) return command.color;
    Color c = run.color;
    c.a *= command.color.a;
    return c;
}

Color DrawList::FinalColor(Color color, float alpha, const DrawState& state) {
    color.a *= alpha * state.alpha;
    return color;
}

bool DrawList::Visible(Color color, float alpha, const DrawState& state) {
    return FinalColor(color, alpha, state).a > 0;
}

DrawCommand& DrawList::Add(DrawCommand::Kind kind, const Graphic& graphic, const DrawState& state,
                           Color color, float alpha) {
    DrawCommand& c = commands.emplace_back();
    c.kind = kind;
    c.node = &graphic.GetNode();
    c.graphic = &graphic;
    c.world = state.world;
    c.local = state.local;
    c.color = FinalColor(color, alpha, state);
    c.clipped = state.clipped;
    c.clip = state.clip;
    return c;
}

namespace {
// Drops the commands from `first` on that cannot show (culling.h).
void LeaveOutUnseen(std::vector<DrawCommand>& commands, size_t first) {
    auto unseen = std::remove_if(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end(),
                                 [](const DrawCommand& c) { return !CanShow(c); });
    commands.erase(unseen, commands.end());
}
}  // namespace

void BuildDrawList(DrawList& out) {
    out.Clear();
    VisitInDrawOrder([&out](Node& node, const DrawState& state) {
        // Shrunk to nothing (a panel hidden by a scale of 0): neither it nor
        // anything under it has an area to draw in.
        if (state.world.IsFlat()) return false;
        // Under a clip that leaves nothing of the screen (a clipped object
        // scrolled or moved wholly away, a clip of no size), nothing of the
        // subtree can show: its graphics are not even asked to draw.
        if (state.clipped) {
            const Rect left = Intersect(state.clip, Screen::Bounds());
            if (left.width <= 0 || left.height <= 0) return false;
        }
        // Roles, not type checks: this runs for every object on screen
        // every frame.
        if (!(node.ComponentRoles() & RoleGraphic)) return true;
        for (auto& component : node.Components())
            if (component->Enabled() && (component->Roles() & RoleGraphic)) {
                const size_t first = out.commands.size();
                static_cast<const Graphic&>(*component).Draw(out, state);
                LeaveOutUnseen(out.commands, first);
            }
        return true;
    });
}

}  // namespace tw
