/*
 * Gates one step of a combined event: Init stores the hub before it calls M_Init, whose base
 * version does nothing.
 */
#include "events/CombinedEventBase.h"

#include "engine/GameSystem.h"

TW_REGISTER(CombinedEventBase, tw::Component) {
    type.Field("gameSystem", &CombinedEventBase::gameSystem);
    type.Field("loadGameExcute", &CombinedEventBase::loadGameExcute);
}

void CombinedEventBase::Init(GameSystem* p_GameSystem, bool isLoadGame) {
    if (isLoadGame && !loadGameExcute) return;
    gameSystem = p_GameSystem;
    M_Init(isLoadGame);
}

void CombinedEventBase::M_Init(bool) {}
