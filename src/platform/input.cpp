// Stand-in until pointer dispatch lands.
#include "platform/input.h"

namespace tw {
// Discards pointer and key events: the feeding calls, ProcessFrame and Reset have empty bodies.
// Every query answers with a constant, either false, a count of zero or a default Vec2, whatever
// was fed in before.
void Input::PointerPressed(int, Vec2) {}
void Input::PointerMoved(int, Vec2) {}
void Input::PointerReleased(int, Vec2) {}
void Input::KeyPressed(Key) {}
void Input::KeyReleased(Key) {}
void Input::ProcessFrame() {}
void Input::Reset() {}
bool Input::GetPointerDown(int) { return false; }
bool Input::GetPointer(int) { return false; }
bool Input::GetPointerUp(int) { return false; }
Vec2 Input::PointerPosition(int) { return {}; }
int Input::PointerCount() { return 0; }
bool Input::GetKeyDown(Key) { return false; }
bool Input::GetKey(Key) { return false; }
bool Input::GetKeyUp(Key) { return false; }
bool Input::HasPending() { return false; }
}  // namespace tw
