// Image fill: the share of a picture a filled image shows, for progress
// bars, masks that shrink away and clock-like wipes.
#pragma once

namespace tw {

// Where the shown share grows from, by fillOrigin:
//   Horizontal  0 left, 1 right
//   Vertical    0 bottom, 1 top
//   Radial90    a corner: 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right
//   Radial180   an edge's centre: 0 bottom, 1 left, 2 top, 3 right
//   Radial360   the centre, starting towards: 0 bottom, 1 right, 2 top, 3 left
enum class FillMethod : int { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// What a draw command carries of the fill.
struct FillDraw {
    bool filled = false;    // false: the whole picture
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;         // kept within the method's range
    float amount = 1;       // 0..1
    bool clockwise = true;  // radial methods only
};

}  // namespace tw
