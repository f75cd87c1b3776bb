#include "platform/ui/cutout_cover.h"

#include "platform/render/draw_list.h"

namespace tw {

TW_REGISTER(CutoutCover, Graphic) {
    type.Field("holeCenter", &CutoutCover::holeCenter);
    type.Field("holeRadius", &CutoutCover::holeRadius);
}

void CutoutCover::Draw(DrawList& list, const DrawState& state) const {
    if (!list.Visible(color, alpha, state)) return;
    list.Add(DrawCommand::Kind::Cutout, *this, state, color, alpha);
}

}  // namespace tw
