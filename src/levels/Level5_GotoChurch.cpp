/*
 * Moves the player back to the chapel when the location variable says secret room, and otherwise
 * answers that nothing moves. The move itself is shared code in Level5Places.
 */
#include "levels/Level5_GotoChurch.h"

#include "engine/GameSystem.h"
#include "levels/Level5_Places.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level5_GotoChurch, EventBase) {
    type.Field("hideItems", &Level5_GotoChurch::hideItems);
    type.Field("showItems", &Level5_GotoChurch::showItems);
}

Level5_GotoChurch::Level5_GotoChurch()
    : hideItems(Level5Places::SecretRoomCards()), showItems(Level5Places::ChurchCards()) {}

void Level5_GotoChurch::M_Init(bool isLoadGame) {
    using namespace Level5Places;
    // An unset variable fails this test and so counts as being in the chapel already.
    if (Scripted::VariableIs(*gameSystem, kLocation, kSecretRoom))
        MoveTo(*gameSystem, kChurch, hideItems, showItems, "1_5_MoveToChurch", isLoadGame);
    else
        StayPut(*gameSystem, isLoadGame);
    GetNode().Remove();
}
