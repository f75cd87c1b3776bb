// The four directions of the sliding boards (boxes, robots), their arrow
// keys on a desktop and how the developer log writes them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace BoardDirections {

inline constexpr tw::Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr std::array<tw::Vec2, 4> kAll{kUp, kDown, kLeft, kRight};

// The direction whose arrow key went down this frame, if one did.
std::optional<tw::Vec2> PressedArrow();
// A number as the log and the board checks write it: its shortest decimal
// form (1, -1, 0.6).
std::string ShortNumber(float v);
// "(0, 1)", as the log writes a direction (or a position).
std::string Describe(tw::Vec2 direction);
// "up", "down", "left" or "right" for the four; Describe for any other.
std::string Name(tw::Vec2 direction);

}  // namespace BoardDirections
