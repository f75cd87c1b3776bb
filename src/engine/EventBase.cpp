/*
 * Starts an event and gives it its hub. gameSystem is set before M_Init, so an override can use
 * the hub from its first line.
 */
#include "engine/EventBase.h"

#include "engine/GameSystem.h"
#include "platform/core/node.h"

TW_REGISTER(EventBase, tw::Component) {
    type.Field("gameSystem", &EventBase::gameSystem);
    type.Field("loadGameExcute", &EventBase::loadGameExcute);
}

void EventBase::Init(GameSystem* p_GameSystem, bool isLoadGame) {
    if (isLoadGame && !loadGameExcute) {
        GetNode().Remove();
        return;
    }
    gameSystem = p_GameSystem;
    M_Init(isLoadGame);
}

void EventBase::M_Init(bool) {}
