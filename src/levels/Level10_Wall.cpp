/*
 * Translates a place into its hook key by matching positions in kPlaces and kHooks, and frees a
 * hook by card and height together.
 */
#include "levels/Level10_Wall.h"

#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"

namespace Level10Wall {

std::string GetNowHookKey(const std::string& p_nowHook) {
    for (size_t i = 0; i < kPlaces.size(); ++i)
        if (p_nowHook == kPlaces[i]) return kHooks[i];
    return "";
}

void FreeHook(GameSystem& hub, const std::string& hookKey, const std::string& height) {
    Scripted::ShowFirstCard(hub, hookKey);
    hub.SetEventData(hookKey, height);
}

}  // namespace Level10Wall
