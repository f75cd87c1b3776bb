/*
 * Builds one text about the wall from the event data, shows it in play and removes the object.
 */
#include "levels/Level10_LookWallLeft.h"

#include "engine/GameSystem.h"
#include "levels/Level10_Wall.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"

TW_REGISTER(Level10_LookWallLeft, EventBase) {}

std::string Level10_LookWallLeft::GetPosition(const std::string& p_str) {
    if (p_str == "Up") return tw::Terms::Get("System_Up");
    if (p_str == "Middle") return tw::Terms::Get("System_Middle");
    if (p_str == "Down") return tw::Terms::Get("System_Down");
    return "";
}

std::string Level10_LookWallLeft::WallText(const GameSystem& hub) {
    using namespace Level10Wall;
    int hanging = static_cast<int>(kPaintings.size());
    for (const char* painting : kPaintings)
        if (Scripted::VariableIs(hub, painting, kNull)) --hanging;
    // One painting set to kNull leaves 2 of 3, and the count is told instead of the heights.
    if (hanging < static_cast<int>(kPaintings.size()))
        return tw::Terms::Format(kCountTerm, {std::to_string(hanging)});
    std::string heights;
    // A hook whose data is none of the three heights adds nothing, so the words around it close
    // up.
    for (const char* hook : kHooks) heights += GetPosition(hub.GetEventData(hook));
    return tw::Terms::Format(kHeightsTerm, {heights});
}

void Level10_LookWallLeft::M_Init(bool isLoadGame) {
    // Only the text depends on isLoadGame; the removal below happens in a replay too.
    if (!isLoadGame) gameSystem->ChangeResultText_TextString(WallText(*gameSystem));
    GetNode().Remove();
}
