// UTweener: the shared clock of the tween components. A tween moves one
// property of its screen object from `Form` to `To` along `Curve` over
// `Duration` seconds, once, looping or back and forth; the kinds
// (UTweenAlpha, UTweenColor, UTweenPosition, UTweenRotation, UTweenScale)
// add the two values and the property they write.
//
// To play a tween from its start, call ReSetToStart() and enable it.
//
// With the reader's reduced motion a Once tween ends in its first frame
// (end value, OnFinishedEvent) and a looping one stands at its start.
#pragma once

#include "platform/core/actions.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

class UTweener : public tw::Component {
    TW_COMPONENT(UTweener)
public:
    enum class LoopType : int { Once, Loop, PingPong };

    LoopType loopType = LoopType::Once;
    // Maps the share of the pass (0..1) to the share of the way to `To`.
    tw::Curve Curve;
    float Duration = 1;
    // Advance by real frame time instead of game frame time.
    bool ignoreTimeScale = false;
    // Raised when a Once tween reaches its end.
    tw::ActionList OnFinishedEvent;

    // The running state; callers may set these directly to restart a tween.
    float time = 0;      // seconds into the current pass
    float percent = 1;   // 1 / Duration
    bool start = true;   // the tween is running
    bool pingpong = false;  // a PingPong tween is on its backward pass

    // Back to the start of a pass: time 0, running unless Duration <= 0.
    // `pingpong` keeps its value.
    void ReSetToStart();
    // Raises OnFinishedEvent.
    void OnFinished();

protected:
    // The object's rectangle, taken when the component wakes.
    tw::RectTransform* myRectTransfrom = nullptr;

    void Awake() override;
    void LateUpdate() override;

    // Writes Form + Δ × share to the property.
    virtual void Apply(float share) = 0;
    // Writes the value a Once tween ends on.
    virtual void ApplyEnd() = 0;
    // True when this frame is spent waiting before the first step.
    virtual bool SpendsStartDelay() { return false; }

private:
    void StandStill();
    void StepOnce();
    void StepLoop();
    void StepPingPong();
};
