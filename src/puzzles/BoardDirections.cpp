/*
 * Turns arrow-key presses into direction vectors and writes vectors and floats as text; Name falls
 * back on Describe, which builds on ShortNumber.
 */
#include "puzzles/BoardDirections.h"

#include <charconv>

#include "platform/input/input.h"

namespace BoardDirections {

std::optional<tw::Vec2> PressedArrow() {
    using tw::Input, tw::Key;
    // The first match wins, so Up pressed together with Left gives Up.
    if (Input::GetKeyDown(Key::Up)) return kUp;
    if (Input::GetKeyDown(Key::Down)) return kDown;
    if (Input::GetKeyDown(Key::Left)) return kLeft;
    if (Input::GetKeyDown(Key::Right)) return kRight;
    return std::nullopt;
}

std::string ShortNumber(float v) {
    char text[32];
    // to_chars writes no terminator, so the string ends at the returned pointer.
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string Describe(tw::Vec2 direction) {
    return "(" + ShortNumber(direction.x) + ", " + ShortNumber(direction.y) + ")";
}

std::string Name(tw::Vec2 direction) {
    if (direction == kUp) return "up";
    if (direction == kDown) return "down";
    if (direction == kLeft) return "left";
    if (direction == kRight) return "right";
    return Describe(direction);
}

}  // namespace BoardDirections
