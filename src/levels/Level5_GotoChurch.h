// Level5_GotoChurch: the move from the secret room back into the chapel
// (level 5 of series 1). The chapel and the secret room behind its altar
// each have their own cards; only the cards of the place I am in stand in
// the card group, the others wait in the hide area. "PlayerLocation"
// says where I am: unset (the level starts in the chapel), "Church" or
// "SecretRoom".
//
//   "SecretRoom"         -> the secret room's cards hidden, the chapel's
//                           shown (every card of the list, wherever it
//                           is), "PlayerLocation" = "Church", text
//                           "1_5_MoveToChurch"
//   anything else        -> text "1_5_InSameLocation", nothing moves
//
// In a replay the cards move and the variable is written, but no text
// shows. The event removes its object at once.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"

class Level5_GotoChurch : public EventBase {
    TW_COMPONENT(Level5_GotoChurch)
public:
    // Fixed when the event is made: the cards hidden and shown by the move.
    std::vector<std::string> hideItems;
    std::vector<std::string> showItems;

    Level5_GotoChurch();

protected:
    void M_Init(bool isLoadGame) override;
};
