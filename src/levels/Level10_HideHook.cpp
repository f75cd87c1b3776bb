/*
 * Sets up the wall once and then hides the cards of occupied hooks. M_Init hangs the paintings if
 * the event data shows no earlier preparation, CollectOccupiedHooks compares the paintings'
 * variables with each hook's place, and the keys it leaves in hideItems are hidden.
 */
#include "levels/Level10_HideHook.h"

#include <algorithm>

#include "engine/GameSystem.h"
#include "levels/Level10_Wall.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/log.h"

TW_REGISTER(Level10_HideHook, CombinedEventBase) {
    type.Field("hideItems", &Level10_HideHook::hideItems);
    type.Field("hideItemsList", &Level10_HideHook::hideItemsList);
}

void Level10_HideHook::M_Init(bool) {
    if (gameSystem->GetEventData(kPrepared).empty()) HangTheWallFirstTime();
    CollectOccupiedHooks();
    for (const std::string& key : hideItems) Scripted::HideFirstCard(*gameSystem, key);
}

void Level10_HideHook::HangTheWallFirstTime() {
    using namespace Level10Wall;
    GameSystem& hub = *gameSystem;
    // This mark makes later runs skip the hanging, so paintings moved since then keep their
    // places.
    hub.SetEventData(kPrepared, kPreparedValue);
    hub.SetEventData(kHooks[0], "Up");
    hub.SetEventData(kHooks[1], "Down");
    hub.SetEventData(kHooks[2], "Down");
    for (size_t i = 0; i < kPaintings.size(); ++i) hub.SetEventData(kPaintings[i], kPlaces[i]);
}

void Level10_HideHook::CollectOccupiedHooks() {
    using namespace Level10Wall;
    // hideItems holds this run alone; hideItemsList is not cleared and can hold the same key
    // several times.
    hideItems.clear();
    for (size_t hook = 0; hook < kHooks.size(); ++hook) {
        const bool occupied = std::any_of(kPaintings.begin(), kPaintings.end(), [&](const char* painting) {
            return Scripted::VariableIs(*gameSystem, painting, kPlaces[hook]);
        });
        if (!occupied) continue;
        // A routine line: logged as information, since the game's error
        // lines are what --check and the solver report as faults.
        tw::Log::Info(std::string("隱藏 ") + kHooks[hook]);
        hideItems.push_back(kHooks[hook]);
        hideItemsList.push_back(kHooks[hook]);
    }
}
