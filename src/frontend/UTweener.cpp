/*
 * Runs the clock of a tween and hands the result to its subclass. LateUpdate spends any start
 * delay, checks start and reduced motion, advances time and picks the step for loopType; the step
 * scales time by percent, sends it through Curve and calls Apply. Only a Once tween ends by
 * itself: it writes the end value, raises the event and disables the component.
 */
#include "frontend/UTweener.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "platform/core/frame.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"

TW_REGISTER(UTweener, tw::Component) {
    type.Enum("loopType", &UTweener::loopType, {"Once", "Loop", "PingPong"});
    type.Field("Curve", &UTweener::Curve);
    type.Field("Duration", &UTweener::Duration);
    type.Field("ignoreTimeScale", &UTweener::ignoreTimeScale);
    type.Field("OnFinishedEvent", &UTweener::OnFinishedEvent);
    type.Field("time", &UTweener::time);
    type.Field("percent", &UTweener::percent);
    type.Field("start", &UTweener::start);
    type.Field("pingpong", &UTweener::pingpong);
    type.Method("ReSetToStart", &UTweener::ReSetToStart);
    type.Method("OnFinished", &UTweener::OnFinished);
}

namespace {
// A zero or negative duration never runs; its percent stays finite so the
// field never holds an infinity.
float PercentOf(float duration) { return duration > 0 ? 1 / duration : 0; }
}  // namespace

void UTweener::ReSetToStart() {
    time = 0;
    start = Duration > 0;
    // Taken again here so that a Duration changed since waking counts.
    percent = PercentOf(Duration);
}

void UTweener::OnFinished() { OnFinishedEvent.Invoke(); }

void UTweener::Awake() {
    myRectTransfrom = &GetNode().rect;
    percent = PercentOf(Duration);
    if (Duration <= 0) start = false;
    // The unsigned cast makes a negative value large, so one comparison catches both ends of the
    // range.
    if (static_cast<unsigned>(loopType) > static_cast<unsigned>(LoopType::PingPong)) {
        LogError("loopType " + std::to_string(static_cast<int>(loopType)) +
                 " is not Once, Loop or PingPong; playing it Once");
        loopType = LoopType::Once;
    }
}

void UTweener::LateUpdate() {
    if (SpendsStartDelay()) {
        tw::Frame::MarkBusy();
        return;
    }
    if (!start) return;
    if (tw::ReaderSettings::Current().reducedMotion) {
        StandStill();
        return;
    }
    tw::Frame::MarkBusy();
    time += ignoreTimeScale ? tw::Time::UnscaledDeltaTime() : tw::Time::DeltaTime();
    switch (loopType) {
        case LoopType::Loop: StepLoop(); break;
        case LoopType::PingPong: StepPingPong(); break;
        default: StepOnce(); break;
    }
}

void UTweener::StandStill() {
    // For a loop, time stays where it was, so the motion goes on from there once reduced motion is
    // off.
    if (loopType != LoopType::Once) {
        Apply(Curve.Evaluate(0));  // nothing swings or pulses; the rest is the start
        return;
    }
    // One float step past Duration, because StepOnce finishes only when time is greater, not
    // equal.
    time = std::nextafter(Duration, std::numeric_limits<float>::infinity());
    StepOnce();
}

void UTweener::StepOnce() {
    // The last step can overshoot: with Duration 0.5, time 0.52 gives a share of 1.04, whose value
    // ApplyEnd replaces within the same call.
    Apply(Curve.Evaluate(time * percent));
    if (time > Duration) {
        start = false;
        ApplyEnd();
        OnFinished();
        SetEnabled(false);
    }
}

void UTweener::StepLoop() {
    Apply(Curve.Evaluate(time * percent));
    if (time > Duration) time = 0;  // the overshoot is dropped, not carried
}

void UTweener::StepPingPong() {
    // time counts up on both passes; the backward one mirrors it, so 0.3 s into a 1 s pass reads
    // the curve at 0.7.
    float t = pingpong ? Duration - time : time;
    Apply(Curve.Evaluate(t * percent));
    if (time > Duration) {
        time = 0;
        pingpong = !pingpong;
    }
}
