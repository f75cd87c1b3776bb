// CutoutCover: a darkening cover over its object's rectangle with a round
// hole in it, for pointing the player at one spot (the tutorial overlay).
// The hole may change every frame, from code or a tween; a hole wide
// enough to take in the whole rectangle leaves nothing drawn. The cover
// itself still takes the pointer, as a Graphic does, over its rectangle.
#pragma once

#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace tw {

class CutoutCover : public Graphic {
    TW_COMPONENT(CutoutCover)
public:
    CutoutCover() { color = {0, 0, 0, 0.7f}; }

    Vec2 holeCenter{Screen::kWidth / 2, Screen::kHeight / 2};  // canvas units
    float holeRadius = 0;                                      // canvas units; 0: no hole

    // One Cutout command, unless the cover is fully transparent.
    void Draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace tw
