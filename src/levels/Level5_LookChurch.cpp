/*
 * Picks one answer to a look at the chapel from the player's location and the groove's state.
 */
#include "levels/Level5_LookChurch.h"

#include <string>

#include "engine/GameSystem.h"
#include "levels/Level5_Places.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(Level5_LookChurch, EventBase) {}

void Level5_LookChurch::M_Init(bool isLoadGame) {
    const std::string location = gameSystem->GetEventData(Level5Places::kLocation);
    // Location is tested first, so an open groove changes the answer only for a player in the
    // chapel; unset counts as there.
    if (!location.empty() && location != Level5Places::kChurch)
        Scripted::ShowText(*gameSystem, "1_5_I_Look_Church_inSecretRoom", isLoadGame);
    else if (Scripted::VariableIs(*gameSystem, kGroove, "true"))
        Scripted::ShowText(*gameSystem, "1_5_I_Look_Church_SecretRoomOpen", isLoadGame);
    else
        Scripted::SendComplete(*gameSystem, "Church", isLoadGame);
    GetNode().Remove();
}
