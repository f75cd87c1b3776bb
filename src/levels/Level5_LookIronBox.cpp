/*
 * Turns the iron box's two progress variables into one of three texts, shows it and removes
 * itself.
 */
#include "levels/Level5_LookIronBox.h"

#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level5_LookIronBox, EventBase) {}

void Level5_LookIronBox::M_Init(bool isLoadGame) {
    // Solved is tested first: if both variables are "true", the finished box is what the player
    // reads.
    const char* term = Scripted::VariableIs(*gameSystem, kSolved, "true")     ? "1_5_I_Look_IronBox_CompleteBox"
                       : Scripted::VariableIs(*gameSystem, kPiecesIn, "true") ? "1_5_I_Look_IronBox_HasPuzzle"
                                                                               : "1_5_I_Look_IronBox_DontHavePuzzle";
    Scripted::ShowText(*gameSystem, term, isLoadGame);
    GetNode().Remove();
}
