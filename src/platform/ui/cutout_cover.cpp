/*
 * Works out where the hole in a cover lies and queues one draw command for the cover. Hole() gives
 * a circle, or a control's box grown by a margin and by the radius.
 */
#include "platform/ui/cutout_cover.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace tw {

TW_REGISTER(CutoutCover, Graphic) {
    type.Field("holeCenter", &CutoutCover::holeCenter);
    type.Field("holeRadius", &CutoutCover::holeRadius);
    type.Field("holeSize", &CutoutCover::holeSize);
    type.Field("holeCornerRadius", &CutoutCover::holeCornerRadius);
    type.Field("holeMargin", &CutoutCover::holeMargin);
}

namespace {

Rect GrownBy(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The room between `box` and the edges of `area`, on its tightest side.
float RoomWithin(Rect box, Rect area) {
    // Negative when the box reaches past the area; the clamp in Hole() then makes the margin 0.
    return std::min({box.x - area.x, area.x + area.width - (box.x + box.width), box.y - area.y,
                     area.y + area.height - (box.y + box.height)});
}

}  // namespace

HoleShape CutoutCover::Hole(Rect area) const {
    const float radius = std::max(0.f, holeRadius);
    if (holeSize.x <= 0 || holeSize.y <= 0)
        return {{holeCenter.x - radius, holeCenter.y - radius, 2 * radius, 2 * radius}, radius};
    const Rect box{holeCenter.x - holeSize.x / 2, holeCenter.y - holeSize.y / 2, holeSize.x, holeSize.y};
    // The margin stays on the screen, so the settled hole is never cut by
    // its edge.
    const float margin = std::clamp(RoomWithin(box, area), 0.f, std::max(0.f, holeMargin));
    // Take a 60 by 80 control, diagonal 100, with no margin: radius 50 grows it by 0, radius 60 by
    // 20, and radius 0 by -100, which leaves a width of -140, an empty hole.
    const float grow = margin + 2 * (radius - 0.5f * holeSize.Length());
    HoleShape hole{GrownBy(box, grow), std::max(0.f, holeCornerRadius + grow)};
    // The rounding stops at half the shorter side, where the ends become half circles.
    hole.cornerRadius = std::min({hole.cornerRadius, hole.rect.width / 2, hole.rect.height / 2});
    return hole;
}

void CutoutCover::Draw(DrawList& list, const DrawState& state) const {
    if (!list.Visible(color, alpha, state)) return;
    list.Add(DrawCommand::Kind::Cutout, *this, state, color, alpha);
}

}  // namespace tw
