// Level5_LookPainting: looking at the painting in the secret room (level 5
// of series 1), lit by the lamps the control device's switches run:
//
//   black  white  gray
//   on     on     off   -> text "1_5_I_Look_Painting_BlackWhite"
//   off    on     on    -> text "1_5_I_Look_Painting_WhiteGray"
//   any other           -> text "1_5_I_Look_Painting_Nothing"
//
// A switch is on when its variable is "ON". It only shows a text, so its
// template is not replayed. The event removes its object at once.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class Level5_LookPainting : public EventBase {
    TW_COMPONENT(Level5_LookPainting)
public:
    // The term of what the painting shows under the switches now.
    static std::string PaintingTerm(const GameSystem& hub);

protected:
    void M_Init(bool isLoadGame) override;
};
