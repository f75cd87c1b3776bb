/*
 * Runs a heating puzzle in which presses raise a value that drains every frame, and the player
 * must hold it first inside a band and then above a high mark. Update drains, then lets the
 * current stage count the time held in tempTime. ShowStage switches between the first two stages,
 * and a fall below the band in the second returns to the first. Completion is set by the second
 * stage and carried out by the next Update that accepts input.
 */
#include "puzzles/Heating.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/GameSystem.h"
#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/graphic.h"

TW_REGISTER(Heating, Password_Base) {
    type.Field("heatingBarImage", &Heating::heatingBarImage);
    type.Field("resultTime", &Heating::resultTime);
    type.Field("heatingReduce", &Heating::heatingReduce);
    type.Field("heatingAdd", &Heating::heatingAdd);
    type.Field("heatingRepeat", &Heating::heatingRepeat);
    type.Field("bandLow", &Heating::bandLow);
    type.Field("bandHigh", &Heating::bandHigh);
    type.Field("highMark", &Heating::highMark);
    type.Field("StateOneTime", &Heating::StateOneTime);
    type.Field("StateTwoTime", &Heating::StateTwoTime);
    type.Field("bandMarker", &Heating::bandMarker);
    type.Field("highMarker", &Heating::highMarker);
    type.Field("idleMarkAlpha", &Heating::idleMarkAlpha);
    type.Field("stageTwoTerm", &Heating::stageTwoTerm);
    type.Field("fellBackTerm", &Heating::fellBackTerm);
    type.Field("heatingValue", &Heating::heatingValue);
    type.Enum("heatingStatus", &Heating::heatingStatus, {"One", "Two", "Complete"});
    type.Field("tempTime", &Heating::tempTime);
    type.Method("OnHeating", &Heating::OnHeating);
    type.Method("OnHeatingDown", &Heating::OnHeatingDown);
    type.Method("OnHeatingUp", &Heating::OnHeatingUp);
    type.Method("OnComplete", &Heating::OnComplete);
}

namespace {

constexpr int kCountdownDigits = 7;

// A mark spans `from`..`to` of the bar's height.
void SpanBarHeights(tw::Node* mark, float from, float to) {
    // With no extra size, the mark's height comes from its anchors alone and scales with the bar.
    if (!mark) return;
    mark->rect.anchorMin.y = from;
    mark->rect.anchorMax.y = to;
    mark->rect.sizeDelta.y = 0;
}

void SetMarkAlpha(tw::Node* mark, float alpha) {
    if (!mark) return;
    tw::Group* group = mark->GetComponent<tw::Group>();
    if (!group) group = mark->AddComponent<tw::Group>();
    group->alpha = alpha;
}

}  // namespace

// For 2.5, leading is 0 and decimals 6, giving "2.500000", which is trimmed to "2.5"; 3 loses its
// point as well and becomes "3".
std::string Heating::CountdownText(float seconds) {
    seconds = std::max(seconds, 0.f);
    // Zero must leave here, since its logarithm is minus infinity and cannot be converted to an
    // int.
    if (seconds == 0) return "0";
    // Digits after the point so that seven are significant in all.
    const int leading = static_cast<int>(std::floor(std::log10(seconds)));
    const int decimals = std::max(0, kCountdownDigits - 1 - leading);
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, decimals);
    if (error != std::errc{}) return "0";
    std::string shown(text, end);
    // Only zeros after a point may be trimmed; without this test "10000000" would shrink to "1".
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') shown.pop_back();
    }
    return shown;
}

// The empty term sets the stage and its marks without showing feedback.
void Heating::M_Init() {
    heatingValue = 0;
    tempTime = 0;
    heatingStatus = HeatingStatus::One;
    ShowHeat();
    ShowCountdown("");
    PlaceMarkers();
    ShowStage(HeatingStatus::One, "");
}

void Heating::PlaceMarkers() {
    SpanBarHeights(bandMarker.Get(), bandLow, bandHigh);
    SpanBarHeights(highMarker.Get(), highMark, 1);
}

// The value is capped at 1, the full bar. Presses are ignored while input is closed or once the
// puzzle is completed.
void Heating::OnHeating() {
    if (!TakesInput() || completed_) return;
    heatingValue = std::min(heatingValue + heatingAdd, 1.f);
    ShowHeat();
}

void Heating::OnHeatingDown() {
    OnHeating();
    // Ends an earlier hold first, so that two routines never heat at once. With heatingRepeat at 0
    // or below, a press heats once and holding adds nothing.
    StopRoutine(holding_);
    if (heatingRepeat > 0) holding_ = StartRoutine(IE_HoldHeating());
}

void Heating::OnHeatingUp() { StopRoutine(holding_); }

// Waits before heating because OnHeatingDown has already applied the first step. The loop has no
// end of its own and relies on StopRoutine.
tw::Routine Heating::IE_HoldHeating() {
    for (;;) {
        co_await tw::WaitSeconds{heatingRepeat};
        OnHeating();
    }
}

void Heating::Update() {
    if (!TakesInput() || completed_) return;
    const float seconds = tw::Time::DeltaTime();
    // Draining comes first, so the stages judge the value left after this frame's loss.
    Drain(seconds);
    switch (heatingStatus) {
        case HeatingStatus::Complete: OnComplete(); return;
        case HeatingStatus::One: TickStageOne(seconds); break;
        case HeatingStatus::Two: TickStageTwo(seconds); break;
    }
    if (heatingValue > 0 || heatingStatus == HeatingStatus::Complete) tw::Frame::MarkBusy();
}

void Heating::Drain(float seconds) {
    if (heatingValue <= 0) return;
    heatingValue = std::max(heatingValue - seconds * heatingReduce, 0.f);
    ShowHeat();
}

// Leaving the band, even for one frame, restarts the count. Exactly on bandLow or bandHigh the
// value is neither inside nor outside: the count is reset, but the full StateOneTime is shown.
void Heating::TickStageOne(float seconds) {
    const bool inside = heatingValue > bandLow && heatingValue < bandHigh;
    tempTime = inside ? tempTime + seconds : 0;
    const bool outside = heatingValue < bandLow || heatingValue > bandHigh;
    ShowCountdown(outside ? "" : CountdownText(StateOneTime - tempTime));
    // The time must be exceeded, not just reached. tempTime is cleared because the second stage
    // uses the same counter.
    if (tempTime > StateOneTime) {
        tempTime = 0;
        ShowStage(HeatingStatus::Two, stageTwoTerm);
    }
}

// Between bandLow and highMark the stage is kept but its count starts over; only a value below
// bandLow loses the stage.
void Heating::TickStageTwo(float seconds) {
    if (heatingValue < bandLow) {
        tempTime = 0;
        ShowStage(HeatingStatus::One, fellBackTerm);
        return;
    }
    if (heatingValue > highMark) {
        tempTime += seconds;
        ShowCountdown(CountdownText(StateTwoTime - tempTime));
    } else {
        tempTime = 0;
        ShowCountdown("");
    }
    if (tempTime > StateTwoTime) {
        tempTime = 0;
        heatingStatus = HeatingStatus::Complete;
    }
}

// completed_ is set before anything else, so a second call, possible because the method is also
// registered by name, cannot send the answer twice.
void Heating::OnComplete() {
    if (completed_) return;
    completed_ = true;
    tw::Log::Info("完成");
    ShowCountdown("");
    if (gameSystem && !replyAnswer.empty()) gameSystem->ReplyTheAnswer(replyAnswer);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    GetNode().Remove();
}

void Heating::ShowHeat() {
    if (heatingBarImage) heatingBarImage->fillAmount = heatingValue;
}

void Heating::ShowCountdown(const std::string& text) {
    if (resultTime) resultTime->text = text;
}

// The mark of the current stage is shown at full alpha and the other at idleMarkAlpha. Feedback
// needs both a term and a LockPanel on this same node; otherwise only the marks change.
void Heating::ShowStage(HeatingStatus stage, const std::string& feedbackTerm) {
    heatingStatus = stage;
    const bool second = stage == HeatingStatus::Two;
    SetMarkAlpha(bandMarker.Get(), second ? idleMarkAlpha : 1);
    SetMarkAlpha(highMarker.Get(), second ? 1 : idleMarkAlpha);
    if (feedbackTerm.empty()) return;
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowFeedback(feedbackTerm);
}
