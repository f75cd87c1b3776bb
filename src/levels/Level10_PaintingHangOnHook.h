// Level10_PaintingHangOnHook: one way of hanging a painting, as its
// template says: painting `paintingType` goes on hook `hookType`, which
// writes `paintingValue` (the place) into the painting's variable and
// `hookValue` (the height) into the hook's. The hook's card is hidden (a
// hook with a painting on it is no card), its word first taken out of the
// reply slots. If the painting hung on another hook before, that hook is
// freed: its card comes back and it springs to "Up". When all three hooks
// stand at "Middle", all three paintings hang and "WallFront" is still
// empty, the level is told "I_Complete_PaintingOne". A replay rebuilds the
// variables and the cards and sends nothing. It removes its object.
#pragma once

#include <string>

#include "engine/EventBase.h"

class Level10_PaintingHangOnHook : public EventBase {
    TW_COMPONENT(Level10_PaintingHangOnHook)
public:
    enum class PaintingType : int { PaintingOne = 0, PaintingTwo = 1, PaintingThree = 2 };
    enum class HookType : int { HookLeft = 0, HookMiddle = 1, HookRight = 2 };
    enum class PaintingValueType : int { Left = 0, Middle = 1, Right = 2 };
    enum class HookValueType : int { Up = 0, Middle = 1, Down = 2 };

    static constexpr const char* kCompleteThing = "PaintingOne";
    static constexpr const char* kWallFront = "WallFront";

    // --- template data ---
    PaintingType paintingType = PaintingType::PaintingOne;
    HookType hookType = HookType::HookLeft;
    PaintingValueType paintingValue = PaintingValueType::Left;
    HookValueType hookValue = HookValueType::Middle;

    // The hook key of a place ("Left" -> "HookLeft"), "" for anything else.
    static std::string GetNowHookKey(const std::string& p_nowHook);
    // The wall is finished: every hook at "Middle", no painting "Null",
    // "WallFront" empty.
    static bool WallIsComplete(const GameSystem& hub);

protected:
    void M_Init(bool isLoadGame) override;

private:
    // Takes the hook's word out of the reply slots (as tapping its copy
    // there would) and moves the card into the hide area.
    void HideHookCard(const std::string& hookKey, bool isLoadGame);
};
