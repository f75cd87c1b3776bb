/*
 * Maps the three switch variables to one of three painting texts and shows it, changing no level
 * state.
 */
#include "levels/Level5_LookPainting.h"

#include "engine/GameSystem.h"
#include "levels/Level5_LookControlDevice.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level5_LookPainting, EventBase) {}

std::string Level5_LookPainting::PaintingTerm(const GameSystem& hub) {
    using namespace Level5Switches;
    const bool black = IsOn(hub, kBlack), white = IsOn(hub, kWhite), gray = IsOn(hub, kGray);
    // Each picture needs its third switch off: with all three on, both tests fail and the painting
    // shows nothing.
    if (black && white && !gray) return "1_5_I_Look_Painting_BlackWhite";
    if (!black && white && gray) return "1_5_I_Look_Painting_WhiteGray";
    return "1_5_I_Look_Painting_Nothing";
}

void Level5_LookPainting::M_Init(bool isLoadGame) {
    Scripted::ShowText(*gameSystem, PaintingTerm(*gameSystem), isLoadGame);
    GetNode().Remove();
}
