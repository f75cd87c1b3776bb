#include "events/LockPanel.h"

#include <cmath>

#include "events/DecimalText.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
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

namespace {
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeReach = 14;  // canvas units
constexpr float kShakeSwings = 4;
}  // namespace

void LockPanel::Awake() {
    if (face) face->rect.sizeDelta = faceSize;
    if (title && !titleTerm.empty()) tw::ShowTerm(*title, titleTerm);
    ShowFeedback(feedbackTerm);
}

void LockPanel::LateUpdate() {
    tw::Group* group = GetNode().GetComponent<tw::Group>();
    if (!group) return;
    const float scale = GetNode().rect.localScale.x;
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
    tw::Node* target = device ? device.Get() : face.Get();
    if (!target) return;
    if (!shaking_.Running()) shakeRestX_ = target->rect.anchoredPosition.x;
    StopRoutine(shaking_);
    shaking_ = StartRoutine(IE_Shake(target, shakeRestX_));
}

tw::Routine LockPanel::IE_Shake(tw::Node* target, float restX) {
    tw::Ref<tw::Node> held = target;
    for (float t = 0; t < kShakeSeconds; t += tw::Time::DeltaTime()) {
        const float share = t / kShakeSeconds;
        held->rect.anchoredPosition.x =
            restX + kShakeReach * (1 - share) * std::sin(share * kShakeSwings * 2 * 3.14159265f);
        co_await tw::NextFrame{};
        if (!held) co_return;
    }
    held->rect.anchoredPosition.x = restX;
}

void LockPanel::OnCloseButton() {
    for (const auto& component : GetNode().Components()) {
        const tw::MethodInfo* close = component->Type().FindMethod("OnClose");
        if (!close || close->arg != tw::ArgKind::None) continue;
        close->call(*component, {});
        return;
    }
    tw::Log::Error(DescribeReader(*this) + ": no component of the panel has an OnClose; the close button does nothing");
}
