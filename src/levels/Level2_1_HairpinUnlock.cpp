/*
 * Runs the pin lock as two coroutines, a slide and a lift, each holding status at Work while its
 * tween plays so that the input handlers turn further moves away. A lift calls Lift for the pins
 * from the first up to the tip, and the call for the tip may set its pin. Setting a pin advances
 * completeAnswer, nowAnswer and rightIndex together, and these must stay in step. The entry is
 * judged once the tilt has finished.
 */
#include "levels/Level2_1_HairpinUnlock.h"

#include <algorithm>

#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "levels/PanelTweens.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"

TW_REGISTER(Level2_1_HairpinUnlock, Password_Base) {
    using Self = Level2_1_HairpinUnlock;
    type.Field("rightIndex", &Self::rightIndex);
    type.Field("select", &Self::select);
    type.Enum("status", &Self::status, {"Idle", "Work"});
    type.Field("itemsTweenPosition", &Self::itemsTweenPosition);
    type.Field("collisionsTweenPosition", &Self::collisionsTweenPosition);
    type.Field("HairClipPosition", &Self::HairClipPosition);
    type.Field("HairClipUpTweenPosition", &Self::HairClipUpTweenPosition);
    type.Field("HairClipTweenRotation", &Self::HairClipTweenRotation);
    type.Field("HairClipRectTransform", &Self::HairClipRectTransform);
    type.Field("completeAnimationCurve", &Self::completeAnimationCurve);
    type.Field("pinSetTerm", &Self::pinSetTerm);
    type.Field("pinDropTerm", &Self::pinDropTerm);
    type.Field("solvedTerm", &Self::solvedTerm);
    type.Method("OnLeft", &Self::OnLeft);
    type.Method("OnRight", &Self::OnRight);
    type.Method("OnPress", &Self::OnPress);
}

namespace {

// `to` at the height `y`, its other coordinates kept.
tw::Vec3 EndAtHeight(tw::Vec3 to, float y) { return {to.x, y, to.z}; }

tw::Vec3 AnchoredPlace(const tw::Ref<tw::Node>& node) {
    if (!node) return {};
    const tw::Vec2 at = node->rect.anchoredPosition;
    return {at.x, at.y, 0};
}

}  // namespace

// The smaller count bounds select for both the template's pins and the four-entry position tables:
// three pins give 3, six give 4.
int Level2_1_HairpinUnlock::PinCount() const {
    return static_cast<int>(std::min(itemsTweenPosition.size(), tempAnswer.size()));
}

LockPanel* Level2_1_HairpinUnlock::Frame() const { return GetNode().GetComponent<LockPanel>(); }

void Level2_1_HairpinUnlock::M_Init() {
    const size_t pins = tempAnswer.size();
    // A mismatch is only logged; PinCount and the size check in Lift still bound the indexes
    // afterwards.
    if (itemsTweenPosition.size() != pins || collisionsTweenPosition.size() != pins)
        LogError("the lock has " + std::to_string(itemsTweenPosition.size()) + " pins and " +
                 std::to_string(collisionsTweenPosition.size()) +
                 " lower parts; it needs four of each, one per pin of the order 3, 1, 4, 2");
}

void Level2_1_HairpinUnlock::OnLeft() {
    if (!TakesMove()) return;
    tw::Log::Info("左");
    select = std::max(select - 1, 0);
    StartRoutine(IE_MoveEffect());
}

void Level2_1_HairpinUnlock::OnRight() {
    if (!TakesMove()) return;
    tw::Log::Info("右");
    // The outer max matters when the template has no pins: min(1, -1) is -1, and raising it to 0
    // keeps select a valid index into HairClipPositions.
    select = std::max(std::min(select + 1, PinCount() - 1), 0);
    StartRoutine(IE_MoveEffect());
}

void Level2_1_HairpinUnlock::OnPress() {
    // Once the fourth pin is set the order has no further pin to test.
    if (!TakesMove() || rightIndex >= static_cast<int>(tempAnswer.size())) return;
    tw::Log::Info("壓下");
    StartRoutine(IE_PressEffect());
}

tw::Routine Level2_1_HairpinUnlock::IE_MoveEffect() {
    status = Status::Work;
    // The slide starts from the hairpin's current anchored position, not from a table entry, so it
    // begins wherever the hairpin stands.
    PlayBetween(HairClipPosition.Get(), AnchoredPlace(HairClipRectTransform), HairClipPositions[select]);
    while (IsPlaying(HairClipPosition.Get())) co_await tw::NextFrame{};
    status = Status::Idle;
}

tw::Routine Level2_1_HairpinUnlock::IE_PressEffect() {
    status = Status::Work;
    bool setNow = false;
    // With select at 2, pins 0, 1 and 2 are lifted at distances 2, 1 and 0. Lift stands left of
    // the || so that it is called whatever setNow already holds.
    for (int p = 0; p <= select && p < PinCount(); ++p) setNow = Lift(p, select - p) || setNow;
    // The hairpin's child shifts from its own place by the way from the
    // hairpin's place to its lifting place, and tilts.
    if (UTweenPosition* shift = HairClipUpTweenPosition.Get())
        PlayBetween(shift, shift->Form, shift->Form + HairClipUpPosition[select] - AnchoredPlace(HairClipRectTransform));
    if (UTweenRotation* tilt = HairClipTweenRotation.Get()) PlayBetween(tilt, tilt->Form, HairClipUpRotation[select]);
    if (LockPanel* frame = Frame()) frame->ShowFeedback(setNow ? pinSetTerm : pinDropTerm);
    if (setNow) Audio::EffectPlay(SoundEffect::AnswerUp, false);
    while (IsPlaying(HairClipTweenRotation.Get())) co_await tw::NextFrame{};
    // The tilt alone decides when the lift is over; the shift and the pins' own tweens are not
    // waited for.
    status = Status::Idle;
    JudgmentAnswer();
}

bool Level2_1_HairpinUnlock::Lift(int p, int distance) {
    const auto at = static_cast<size_t>(p);
    // Distances 0, 1 and 2 give heights 105, 60 and 15, and the lower parts go to 80, 35 and -10.
    const float height = kLiftHeight - kLiftFalloff * static_cast<float>(distance);
    if (at < collisionsTweenPosition.size()) {
        if (UTweenPosition* lower = collisionsTweenPosition[at].Get())
            PlayBetween(lower, lower->Form, EndAtHeight(lower->To, height - kLowerPartBelow));
    }
    UTweenPosition* pin = itemsTweenPosition[at].Get();
    // select counts from 0 and the order from 1, so the first pin to set, number 3, needs select
    // at 2. The index stays in range because OnPress refuses a lift once rightIndex reaches 4, and
    // only the last Lift of a press has distance 0.
    const bool sets = distance == 0 && select + 1 == tempAnswer[static_cast<size_t>(rightIndex)];
    if (sets) {
        // Marked before the check further down, so the pin being set does not also get the
        // ordinary lift tween.
        completeAnswer[at] = true;
        nowAnswer += std::to_string(select + 1);
        ++rightIndex;
        if (pin) {
            // The tween keeps this duration and curve, which no later lift plays, because a set
            // pin is skipped from then on.
            pin->Duration = kSetSeconds;
            pin->Curve = completeAnimationCurve;
            PlayBetween(pin, pin->Form, EndAtHeight(pin->To, kLiftHeight));
        }
        ShowPinSet(pin);
    }
    // A set pin stays where it is.
    if (!completeAnswer[at] && pin) PlayBetween(pin, pin->Form, EndAtHeight(pin->To, height));
    return sets;
}

void Level2_1_HairpinUnlock::ShowPinSet(UTweenPosition* pin) {
    LockPanel* frame = Frame();
    // The pin can be null here, since Lift counts a pin as set even when its tween reference is
    // empty.
    if (!frame || !pin) return;
    if (auto* face = pin->GetNode().GetComponent<tw::Graphic>()) face->color = frame->solvedColor;
}

tw::Routine Level2_1_HairpinUnlock::IE_CorrectAdditional() {
    if (LockPanel* frame = Frame()) frame->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    co_await tw::NextFrame{};
}
