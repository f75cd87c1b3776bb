// Level10_Wall: the gallery's left wall as its level variables tell it.
// Three paintings hang on three hooks; each painting's variable names the
// hook it hangs on by place ("Left", "Middle", "Right") or is "Null" once
// taken down, and each hook's variable holds its height ("Up", "Middle",
// "Down") or "Null" once its painting was taken down. The hook cards have
// the keys of the hooks' variables.
#pragma once

#include <array>
#include <string>

class GameSystem;

namespace Level10Wall {

inline constexpr std::array<const char*, 3> kPaintings = {"PaintingOne", "PaintingTwo", "PaintingThree"};
inline constexpr std::array<const char*, 3> kHooks = {"HookLeft", "HookMiddle", "HookRight"};
// The places of the hooks, in the order of kHooks.
inline constexpr std::array<const char*, 3> kPlaces = {"Left", "Middle", "Right"};
inline constexpr std::array<const char*, 3> kHeights = {"Up", "Middle", "Down"};
inline constexpr const char* kNull = "Null";

// The key of the hook at a place ("Left" gives "HookLeft"); "" for
// anything else ("Null", unset).
std::string GetNowHookKey(const std::string& p_nowHook);

// The hook card of that key goes back to the card group and the hook
// takes the height (a freed hook).
void FreeHook(GameSystem& hub, const std::string& hookKey, const std::string& height);

}  // namespace Level10Wall
