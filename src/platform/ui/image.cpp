/*
 * Turns an image's fields into one quad command. Draw() first reduces the fill to values within
 * range, drops images that would show nothing, then copies picture, fill, corners and outline into
 * the command.
 */
#include "platform/ui/image.h"

#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"
#include "platform/ui/outline.h"

namespace tw {

TW_REGISTER(Image, Graphic) {
    type.Field("picture", &Image::picture);
    type.Enum("imageType", &Image::imageType, {"Simple", "Filled"});
    type.Enum("fillMethod", &Image::fillMethod,
              {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("cornerRadius", &Image::cornerRadius);
}

namespace {

int OriginCount(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
}

FillDraw FillOf(const Image& image) {
    FillDraw fill;
    fill.filled = image.imageType == Image::ImageType::Filled;
    // A simple image keeps the defaults whatever its fill fields hold, so a fillAmount of 0 does
    // not hide it.
    if (!fill.filled) return fill;
    fill.method = image.fillMethod;
    int count = OriginCount(fill.method);
    // Wraps into 0..count-1, negatives too: with four origins 5 becomes 1, and -1 becomes (-1 + 4)
    // % 4 = 3.
    fill.origin = ((image.fillOrigin % count) + count) % count;
    fill.amount = Clamp01(image.fillAmount);
    fill.clockwise = image.fillClockwise;
    return fill;
}

}  // namespace

void Image::Draw(DrawList& list, const DrawState& state) const {
    FillDraw fill = FillOf(*this);
    if (!list.Visible(color, alpha, state) || (fill.filled && fill.amount <= 0)) return;
    DrawCommand& c = list.Add(DrawCommand::Kind::Quad, *this, state, color, alpha);
    c.picture = picture;
    c.fill = fill;
    c.cornerRadius = cornerRadius;
    // Uses the alpha held by the command, so it has to follow Add().
    c.outline = OutlineOf(GetNode(), c.color.a);
}

}  // namespace tw
