/*
 * Each step turns the tween's share into an opacity and writes it to the one component alphaType
 * names.
 */
#include "frontend/UTweenAlpha.h"

#include "platform/ui/graphic.h"

TW_REGISTER(UTweenAlpha, UTweener) {
    type.Field("Form", &UTweenAlpha::Form);
    type.Field("To", &UTweenAlpha::To);
    type.Enum("alphaType", &UTweenAlpha::alphaType, {"CanvasRenderer", "CanvasGroup"});
}

void UTweenAlpha::Start() { delta_ = To - Form; }

void UTweenAlpha::Apply(float share) { Write(Form + delta_ * share); }

// Writes To itself, so the fade ends there even when the curve stops short of 1.
void UTweenAlpha::ApplyEnd() { Write(To); }

void UTweenAlpha::Write(float alpha) {
    if (alphaType == AlphaType::CanvasGroup) {
        if (auto* group = GetNode().GetComponent<tw::Group>()) {
            group->alpha = alpha;
            return;
        }
    } else if (auto* graphic = GetNode().GetComponent<tw::Graphic>()) {
        graphic->alpha = alpha;
        return;
    }
    // Write runs for every step, so the flag keeps a missing component to a single error.
    if (reportedMissing_) return;
    reportedMissing_ = true;
    LogError(std::string("alphaType ") +
             (alphaType == AlphaType::CanvasGroup ? "CanvasGroup needs a Group" : "CanvasRenderer needs a Graphic") +
             " on the same object; nothing fades");
}
