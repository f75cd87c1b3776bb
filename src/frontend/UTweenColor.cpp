/*
 * Each step mixes a colour from Form and delta_ and writes it to the Graphic.
 */
#include "frontend/UTweenColor.h"

#include "platform/ui/graphic.h"

TW_REGISTER(UTweenColor, UTweener) {
    type.Field("Form", &UTweenColor::Form);
    type.Field("To", &UTweenColor::To);
}

void UTweenColor::Start() { delta_ = To - Form; }

void UTweenColor::Apply(float share) { Write(Form + delta_ * share); }

// Ends on To exactly, whatever Curve gives at 1.
void UTweenColor::ApplyEnd() { Write(To); }

void UTweenColor::Write(tw::Color color) {
    if (auto* graphic = GetNode().GetComponent<tw::Graphic>()) {
        graphic->color = color;
        return;
    }
    // One error is enough, since Write is called again on each step.
    if (reportedMissing_) return;
    reportedMissing_ = true;
    LogError("needs a Graphic on the same object; nothing changes colour");
}
