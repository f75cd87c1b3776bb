// Level5_LookChurch: looking round the chapel (level 5 of series 1). The
// first row that fits:
//
//   "PlayerLocation" set and not "Church"  -> text "1_5_I_Look_Church_inSecretRoom"
//   "CardPutInGroove" is "true"            -> text "1_5_I_Look_Church_SecretRoomOpen"
//   otherwise                              -> reply "I_Complete_Church"
//
// It only shows and replies, so its template is not replayed. The event
// removes its object at once.
#pragma once

#include "engine/EventBase.h"

class Level5_LookChurch : public EventBase {
    TW_COMPONENT(Level5_LookChurch)
public:
    static constexpr const char* kGroove = "CardPutInGroove";

protected:
    void M_Init(bool isLoadGame) override;
};
