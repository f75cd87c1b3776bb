// Alignment: where content sits in a box, one of nine places. Labels align
// their text with it, layout groups their children.
#pragma once

#include <string>
#include <vector>

namespace tw {

enum class Alignment : int {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// The nine names in enum order, as templates write them.
const std::vector<std::string>& AlignmentNames();

// How far along the free width the content sits: 0 left, 0.5 centre, 1 right.
inline float HorizontalShare(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// How far down the free height the content sits: 0 top, 0.5 middle, 1 bottom.
inline float ShareFromTop(Alignment a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace tw
