/*
 * Applies one painting-and-hook combination to the hub's string variables, which hold the wall's
 * state, since the object removes itself when M_Init ends. M_Init turns the template's enum values
 * into keys and values through the Level10Wall tables, stores them, updates the hook cards and
 * then tests the whole wall. The old place has to be read before the new one is stored, and the
 * test has to follow the last write.
 */
#include "levels/Level10_PaintingHangOnHook.h"

#include <algorithm>

#include "engine/Answer.h"
#include "engine/GameSystem.h"
#include "levels/Level10_Wall.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level10_PaintingHangOnHook, EventBase) {
    type.Enum("paintingType", &Level10_PaintingHangOnHook::paintingType,
              {"PaintingOne", "PaintingTwo", "PaintingThree"});
    type.Enum("hookType", &Level10_PaintingHangOnHook::hookType, {"HookLeft", "HookMiddle", "HookRight"});
    type.Enum("paintingValue", &Level10_PaintingHangOnHook::paintingValue, {"Left", "Middle", "Right"});
    type.Enum("hookValue", &Level10_PaintingHangOnHook::hookValue, {"Up", "Middle", "Down"});
}

std::string Level10_PaintingHangOnHook::GetNowHookKey(const std::string& p_nowHook) {
    return Level10Wall::GetNowHookKey(p_nowHook);
}

bool Level10_PaintingHangOnHook::WallIsComplete(const GameSystem& hub) {
    using namespace Level10Wall;
    const bool level = std::all_of(kHooks.begin(), kHooks.end(),
                                   [&](const char* hook) { return Scripted::VariableIs(hub, hook, "Middle"); });
    const bool hanging = std::none_of(kPaintings.begin(), kPaintings.end(),
                                      [&](const char* painting) { return Scripted::VariableIs(hub, painting, kNull); });
    return level && hanging && hub.GetEventData(kWallFront).empty();
}

void Level10_PaintingHangOnHook::M_Init(bool isLoadGame) {
    using namespace Level10Wall;
    GameSystem& hub = *gameSystem;
    // The enumerators' numbers index the Level10Wall arrays, so both must keep the same order:
    // HookRight is 2 and picks kHooks[2], "HookRight".
    const std::string painting = kPaintings[static_cast<size_t>(paintingType)];
    const std::string hook = kHooks[static_cast<size_t>(hookType)];
    // Read before the next line overwrites the place; an unset or "Null" variable gives "", and
    // then no hook is freed.
    const std::string oldHook = GetNowHookKey(hub.GetEventData(painting));
    hub.SetEventData(painting, kPlaces[static_cast<size_t>(paintingValue)]);
    hub.SetEventData(hook, kHeights[static_cast<size_t>(hookValue)]);
    HideHookCard(hook, isLoadGame);
    // After the new hook: hung again on the hook it already hung on, that
    // hook ends free, at "Up", with its card back.
    if (!oldHook.empty()) FreeHook(hub, oldHook, "Up");
    // Tested after FreeHook so that a hook just left counts: moving a painting from "Left" to
    // "Middle" puts HookLeft at "Up", which fails the test.
    if (WallIsComplete(hub)) Scripted::SendComplete(hub, kCompleteThing, isLoadGame);
    GetNode().Remove();
}

void Level10_PaintingHangOnHook::HideHookCard(const std::string& hookKey, bool isLoadGame) {
    if (!isLoadGame) {
        // Only clones with this hook's key that are not yet removed are cleared, and a replay
        // skips this step.
        for (Answer* copy : gameSystem->GetCanvasTransform()->GetComponentsInChildren<Answer>())
            if (copy->isClone && copy->GetKey() == hookKey && !copy->GetNode().Removed()) copy->ClearReply();
    }
    Scripted::HideFirstCard(*gameSystem, hookKey);
}
