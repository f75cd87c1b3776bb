// Level10_PutDownPainting: taking a painting off the wall. If it hung on a
// hook, that hook is free again: its card comes back (ShowHook) and its
// height becomes "Null"; the painting's variable becomes "Null" either way.
// It does the same in play and in a replay, and removes its object.
#pragma once

#include <string>

#include "engine/EventBase.h"
#include "levels/Level10_PaintingHangOnHook.h"

class Level10_PutDownPainting : public EventBase {
    TW_COMPONENT(Level10_PutDownPainting)
public:
    using PaintingType = Level10_PaintingHangOnHook::PaintingType;

    // Template data: the painting taken down.
    PaintingType paintingName = PaintingType::PaintingOne;

    // The hook key of a place ("Left" -> "HookLeft"), "" for anything else.
    static std::string GetNowHookKey(const std::string& p_nowHook);
    // Moves the first card of the key that is not in the card group into it.
    void ShowHook(const std::string& p_hookKey);

protected:
    void M_Init(bool isLoadGame) override;
};
