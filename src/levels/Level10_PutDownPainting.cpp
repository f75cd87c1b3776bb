/*
 * Clears a painting's place and frees the hook that place named, working on the same hub variables
 * and Level10Wall tables as the code that hangs paintings.
 */
#include "levels/Level10_PutDownPainting.h"

#include "engine/GameSystem.h"
#include "levels/Level10_Wall.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level10_PutDownPainting, EventBase) {
    type.Enum("paintingName", &Level10_PutDownPainting::paintingName, {"PaintingOne", "PaintingTwo", "PaintingThree"});
}

std::string Level10_PutDownPainting::GetNowHookKey(const std::string& p_nowHook) {
    return Level10Wall::GetNowHookKey(p_nowHook);
}

void Level10_PutDownPainting::ShowHook(const std::string& p_hookKey) { Scripted::ShowFirstCard(*gameSystem, p_hookKey); }

void Level10_PutDownPainting::M_Init(bool) {
    using namespace Level10Wall;
    const std::string painting = kPaintings[static_cast<size_t>(paintingName)];
    // The place must be looked up before the painting's variable becomes "Null", or the hook could
    // no longer be found.
    const std::string hook = GetNowHookKey(gameSystem->GetEventData(painting));
    if (!hook.empty()) {
        ShowHook(hook);
        gameSystem->SetEventData(hook, kNull);
    }
    gameSystem->SetEventData(painting, kNull);
    GetNode().Remove();
}
