/*
 * Runs a countdown routine whose handle keeps OnStart from launching a second one.
 */
#include "frontend/DemoScreen.h"

#include <string>

#include "platform/terms.h"

TW_REGISTER(DemoScreen, tw::Component) {
    type.Field("counterLabel", &DemoScreen::counterLabel);
    type.Field("countFrom", &DemoScreen::countFrom);
    type.Method("OnStart", &DemoScreen::OnStart);
}

void DemoScreen::OnStart() {
    if (!Counting()) counting_ = StartRoutine(IE_CountDown());
}

tw::Routine DemoScreen::IE_CountDown() {
    // From 3 it shows 3, 2, 1 for a second each; zero skips the loop.
    for (int n = countFrom; n > 0; --n) {
        if (counterLabel) counterLabel->text = std::to_string(n);
        co_await tw::WaitSeconds{1};
    }
    if (counterLabel) counterLabel->text = tw::Terms::Get("Demo_Go");
}
