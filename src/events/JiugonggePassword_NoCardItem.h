// JiugonggePassword_NoCardItem: a plain lamp of the switch grid. Tapping
// it (OnClick, bound to its button) turns the switch on or off; the lamp
// is green while it is on and clear (the dark glass under it shows) while
// it is off. A wrong confirm fades it from red to black.
#pragma once

#include <string>

#include "events/JiugonggePassword_ItemBase.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"

class JiugonggePassword_NoCardItem : public JiugonggePassword_ItemBase {
    TW_COMPONENT(JiugonggePassword_NoCardItem)
public:
    bool m_isActive = false;  // the switch is on
    // Template data: the lamp's light.
    tw::Ref<tw::Image> image;
    // The error fade that is running, if any.
    tw::RoutineHandle ErrorEffRoutine;

    // Switched off; the key is not shown (a plain lamp has no word).
    void Init(const std::string& p_key) override;
    void Reset() override;
    std::string GetNowWord() override;
    // The fade of a wrong confirm, from full red to black over a second,
    // then clear; one still running is ended first.
    void ErrorEff() override;
    // A tap: the switch turns over.
    void OnClick();

private:
    tw::Routine IE_ErrorEff();
    // The light shows the switch. An error fade still running stops
    // first, or it would clear the lamp when it ends.
    void Paint();
};
