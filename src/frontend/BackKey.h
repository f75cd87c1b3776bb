// BackKey: the Escape key (Android's back key) as a tap on a back button.
// Put it beside the button's Button: in a frame in which Escape goes down,
// it clicks the button (runs its onClick) when a tap on the button's
// centre would reach it — the button is active, interactable, drawn (not
// under a switched-off page canvas) and not covered by something above it,
// such as an open panel — and no message box is up. It then takes the key,
// so one press clicks one button.
#pragma once

#include "platform/core/component.h"

class BackKey : public tw::Component {
    TW_COMPONENT(BackKey)

protected:
    void Update() override;

private:
    // A tap on the centre of the button would reach it.
    bool IsTappable() const;
};
