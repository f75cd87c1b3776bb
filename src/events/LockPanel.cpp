/*
 * Draws the state of a lock's shared frame: title, feedback line, rim colour and fade. The event
 * component drives it through the Show methods, which meet in ShowLine, while LateUpdate derives
 * the opacity from the root's scale each frame. Nothing here judges an entry, and closing is
 * passed on to whichever component offers it.
 */
#include "events/LockPanel.h"

#include "events/DecimalText.h"
#include "frontend/Shake.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/localize.h"
#include "platform/ui/graphic.h"

TW_REGISTER(LockPanel, tw::Component) {
    type.Field("titleTerm", &LockPanel::titleTerm);
    type.Field("feedbackTerm", &LockPanel::feedbackTerm);
    type.Field("device", &LockPanel::device);
    type.Field("faceSize", &LockPanel::faceSize);
    type.Field("hiddenScale", &LockPanel::hiddenScale);
    type.Field("feedbackColor", &LockPanel::feedbackColor);
    type.Field("wrongColor", &LockPanel::wrongColor);
    type.Field("solvedColor", &LockPanel::solvedColor);
    type.Field("face", &LockPanel::face);
    type.Field("title", &LockPanel::title);
    type.Field("feedback", &LockPanel::feedback);
    type.Field("faceRim", &LockPanel::faceRim);
    type.Method("ShowFeedback", &LockPanel::ShowFeedback);
    type.Method("ShowWrong", &LockPanel::ShowWrong);
    type.Method("ShowSolved", &LockPanel::ShowSolved);
    type.Method("Shake", &LockPanel::Shake);
    type.Method("OnCloseButton", &LockPanel::OnCloseButton);
}

void LockPanel::Awake() {
    if (face) face->rect.sizeDelta = faceSize;
    if (title && !titleTerm.empty()) tw::ShowTerm(*title, titleTerm);
    ShowFeedback(feedbackTerm);
}

void LockPanel::LateUpdate() {
    tw::Group* group = GetNode().GetComponent<tw::Group>();
    if (!group) return;
    const float scale = GetNode().rect.localScale.x;
    // With hiddenScale 0.85, a scale of 0.85 gives alpha 0, 0.925 gives 0.5 and 1 gives 1; a tween
    // that overshoots is clamped. A hiddenScale of 1 or more would make the divisor zero or
    // negative, so the panel just stays solid.
    group->alpha = hiddenScale < 1 ? tw::Clamp01((scale - hiddenScale) / (1 - hiddenScale)) : 1;
}

void LockPanel::ShowLine(const std::string& p_term, tw::Color color) {
    if (!feedback) return;
    tw::ShowTerm(*feedback, p_term);
    feedback->color = color;
}

void LockPanel::ShowFeedback(const std::string& p_term) { ShowLine(p_term, feedbackColor); }

void LockPanel::ShowWrong(const std::string& p_term) {
    Shake();
    ShowLine(p_term, wrongColor);
}

void LockPanel::ShowSolved(const std::string& p_term) {
    if (faceRim) faceRim->effectColor = solvedColor;
    ShowLine(p_term, solvedColor);
}

void LockPanel::Shake() {
    // The leading :: is needed because inside this class plain Shake names the method.
    if (tw::Node* target = device ? device.Get() : face.Get()) ::Shake::Start(*target);
}

void LockPanel::OnCloseButton() {
    for (const auto& component : GetNode().Components()) {
        const tw::MethodInfo* close = component->Type().FindMethod("OnClose");
        // OnClose is looked up by its registered name, so the frame need not know the event's
        // class. One that takes an argument is skipped, and only the first match is called.
        if (!close || close->arg != tw::ArgKind::None) continue;
        close->call(*component, {});
        return;
    }
    tw::Log::Error(DescribeReader(*this) + ": no component of the panel has an OnClose; the close button does nothing");
}
