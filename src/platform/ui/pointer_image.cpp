/*
 * Draws a picture at pointer 0 instead of at the object's place: the world matrix is a plain move
 * to the pointer, without scale or rotation, and the node contributes just its size.
 */
#include "platform/ui/pointer_image.h"

#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"

namespace tw {

TW_REGISTER(PointerImage, Graphic) {
    type.Field("picture", &PointerImage::picture);
}

void PointerImage::Draw(DrawList& list, const DrawState& state) const {
    if (!list.Visible(color, alpha, state)) return;
    DrawCommand& c = list.Add(DrawCommand::Kind::Pointer, *this, state, color, alpha);
    Vec2 size = GetNode().Size();
    Vec2 at = Input::PointerPosition(0);
    c.world = {1, 0, 0, 1, at.x, at.y};
    c.local = {0, -size.y, size.x, size.y};  // hanging down from the hot spot
    c.clipped = false;
    c.picture = picture;
}

}  // namespace tw
