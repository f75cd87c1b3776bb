// Image: a graphic that fills its object's rectangle with a picture, or
// with plain colour when it has none. The picture (a resource under
// content/Images/, loaded by the backend) is tinted by the colour; the
// corners may be rounded, and a filled image shows only a share of itself.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/image_fill.h"

namespace tw {

class Image : public Graphic {
    TW_COMPONENT(Image)
public:
    enum class ImageType : int { Simple, Filled };

    std::string picture;    // "" : plain colour
    // Named so, not "type", because templates use "type" for the
    // component's type.
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;   // 0..1, for Filled
    bool fillClockwise = true;
    float cornerRadius = 0; // canvas units; 0: square corners

    // One Quad command, unless nothing shows (fully transparent, or
    // filled to 0).
    void Draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace tw
