// ClickSound: the click of the game's buttons. Bind a button's onClick to
// OnClick ("ClickSound.OnClick") beside its own handler.
#pragma once

#include "platform/core/component.h"

class ClickSound : public tw::Component {
    TW_COMPONENT(ClickSound)
public:
    // Plays ButtonCLick once on the effect channel.
    void OnClick();
};
