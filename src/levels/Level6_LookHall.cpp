/*
 * Keeps the hall view open until one of its buttons acts, then either replaces it with the choice
 * panel or just removes it.
 */
#include "levels/Level6_LookHall.h"

#include "engine/GameSystem.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

TW_REGISTER(Level6_LookHall, EventBase) {
    type.Method("ShowChooseCharacter", &Level6_LookHall::ShowChooseCharacter);
    type.Method("OnClose", &Level6_LookHall::OnClose);
}

void Level6_LookHall::M_Init(bool) {}

void Level6_LookHall::ShowChooseCharacter() {
    // A second press after removal would otherwise open a second choice panel.
    if (GetNode().Removed()) return;
    tw::Node* root = gameSystem ? gameSystem->GetCanvasTransform() : nullptr;
    if (!root) {
        tw::Log::Error("Level6_LookHall: no level screen to show the choice on");
        return;
    }
    // If the panel cannot be made, the view stays, so the player is not left without either.
    if (!tw::Templates::Instantiate(kChooseCharacterPath, root)) return;
    GetNode().Remove();
}

void Level6_LookHall::OnClose() { GetNode().Remove(); }
