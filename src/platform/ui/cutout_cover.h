// CutoutCover: a darkening cover over its object's rectangle with a hole in
// it, for pointing the player at one spot (the tutorial overlay). The hole
// is round, or fits a control: given the control's size, it is that box
// with rounded corners and a margin, which the radius widens and narrows.
// The hole may change every frame, from code or a tween; a hole wide
// enough to take in the whole rectangle leaves nothing drawn. The cover
// itself still takes the pointer, as a Graphic does, over its rectangle.
#pragma once

#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace tw {

// Where a hole lies, in canvas units: a rectangle with rounded corners (a
// circle is a square rounded by half its side). Empty: no hole.
struct HoleShape {
    Rect rect;
    float cornerRadius = 0;
    bool Empty() const { return rect.width <= 0 || rect.height <= 0; }
};

class CutoutCover : public Graphic {
    TW_COMPONENT(CutoutCover)
public:
    CutoutCover() { color = {0, 0, 0, 0.7f}; }

    Vec2 holeCenter{Screen::kWidth / 2, Screen::kHeight / 2};  // canvas units
    float holeRadius = 0;                                      // canvas units; 0: no hole
    // A hole that fits a control: the control's size ([0, 0]: a round hole
    // of holeRadius), the rounding of its corners, and the room left around
    // it (less where the cover's edge is nearer).
    Vec2 holeSize{0, 0};
    float holeCornerRadius = 0;
    float holeMargin = 0;

    // The hole within `area` (the cover's rectangle, canvas units). A hole
    // that fits a control is exactly the control and its margin while the
    // radius is half the control's diagonal; each unit more widens it by two
    // on every side and rounds its corners as much more, so for a control
    // as small as a word card a radius that reaches the screen's far corners
    // uncovers the whole screen, as a round hole of that radius would.
    HoleShape Hole(Rect area) const;

    // One Cutout command, unless the cover is fully transparent.
    void Draw(DrawList& list, const DrawState& state) const override;
};

}  // namespace tw
