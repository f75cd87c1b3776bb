/*
 * Picks one of two panel templates by a level variable, hands over to it and removes itself.
 */
#include "levels/OpenTouchDeviceEvent.h"

#include "data/GameData.h"
#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(OpenTouchDeviceEvent, EventBase) {}

std::string OpenTouchDeviceEvent::PanelPath(const GameSystem& hub) {
    // An unset variable counts as no card. With the card in, series 1 level 3 gives
    // "Templates/Game/Event/Series_1/3/3OpenTouchDevice_HaveCard".
    const char* panel = Scripted::VariableIs(hub, kCardVariable, kCardIn) ? kHaveCard : kNoCard;
    return "Templates/Game/Event/Series_" + std::to_string(GameData::nowSeries) + "/" +
           std::to_string(GameData::nowLevel) + "/" + panel;
}

void OpenTouchDeviceEvent::M_Init(bool isLoadGame) {
    gameSystem->OpenEventTemplate(PanelPath(*gameSystem), isLoadGame);
    GetNode().Remove();
}
