/*
 * Queues one full-screen blur at this graphic's turn in the draw list. The settings are not copied
 * here: Add receives the component itself, and a negative radius draws nothing, like 0.
 */
#include "platform/ui/screen_blur.h"

#include "platform/render/draw_list.h"

namespace tw {

TW_REGISTER(ScreenBlur, Graphic) {
    type.Field("radius", &ScreenBlur::radius);
    type.Field("downSample", &ScreenBlur::downSample);
    type.Field("iteration", &ScreenBlur::iteration);
}

void ScreenBlur::Draw(DrawList& list, const DrawState& state) const {
    if (radius <= 0 || !list.Visible(color, alpha, state)) return;
    DrawCommand& c = list.Add(DrawCommand::Kind::Blur, *this, state, color, alpha);
    c.clipped = false;  // the whole screen, wherever the object sits
}

}  // namespace tw
