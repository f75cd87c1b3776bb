/*
 * Passes each OnClick on to the effect player, keeping no state.
 */
#include "frontend/ClickSound.h"

#include "frontend/Audio.h"

TW_REGISTER(ClickSound, tw::Component) {
    type.Method("OnClick", &ClickSound::OnClick);
}

void ClickSound::OnClick() { Audio::EffectPlay(SoundEffect::ButtonCLick, false); }
