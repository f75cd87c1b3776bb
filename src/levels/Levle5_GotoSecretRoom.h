// Levle5_GotoSecretRoom: the move from the chapel into the secret room
// behind its altar (level 5 of series 1); the mirror of Level5_GotoChurch.
//
//   "PlayerLocation" unset or "Church" -> the chapel's cards hidden, the
//                           secret room's shown, "PlayerLocation" =
//                           "SecretRoom", text "1_5_MoveToSecretRoom"
//   anything else (already there)      -> text "1_5_InSameLocation"
//
// In a replay the cards move and the variable is written, but no text
// shows. The event removes its object at once.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"

class Levle5_GotoSecretRoom : public EventBase {
    TW_COMPONENT(Levle5_GotoSecretRoom)
public:
    // Fixed when the event is made: the cards hidden and shown by the move.
    std::vector<std::string> hideItems;
    std::vector<std::string> showItems;

    Levle5_GotoSecretRoom();

protected:
    void M_Init(bool isLoadGame) override;
};
