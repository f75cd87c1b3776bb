// The demo screen shown until the start-up scene exists: a button that
// starts a routine, which counts on a label while a tween turns a card.
#pragma once

#include "platform/component.h"
#include "platform/label.h"
#include "platform/ref.h"

class DemoScreen : public tw::Component {
    TW_COMPONENT(DemoScreen)
public:
    tw::Ref<tw::Label> counterLabel;
    int countFrom = 3;

    // Bound to the start button.
    void OnStart();
    bool Counting() const { return counting_.Running(); }

private:
    tw::Routine IE_CountDown();
    tw::RoutineHandle counting_;
};
