/*
 * Moves the player from the chapel into the secret room through the shared Level5Places::MoveTo,
 * or answers that nothing moves.
 */
#include "levels/Levle5_GotoSecretRoom.h"

#include "engine/GameSystem.h"
#include "levels/Level5_Places.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Levle5_GotoSecretRoom, EventBase) {
    type.Field("hideItems", &Levle5_GotoSecretRoom::hideItems);
    type.Field("showItems", &Levle5_GotoSecretRoom::showItems);
}

Levle5_GotoSecretRoom::Levle5_GotoSecretRoom()
    : hideItems(Level5Places::ChurchCards()), showItems(Level5Places::SecretRoomCards()) {}

// An unset location is the chapel, where the level starts.
void Levle5_GotoSecretRoom::M_Init(bool isLoadGame) {
    using namespace Level5Places;
    const std::string location = gameSystem->GetEventData(kLocation);
    // Both tests are needed: the variable is empty until the first move and reads "Church" after a
    // return. Without the empty case the first move would be refused.
    if (location.empty() || location == kChurch)
        MoveTo(*gameSystem, kSecretRoom, hideItems, showItems, "1_5_MoveToSecretRoom", isLoadGame);
    else
        StayPut(*gameSystem, isLoadGame);
    GetNode().Remove();
}
