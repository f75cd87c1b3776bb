// UTweenVector: the shared part of the tweens of a 3-vector (position,
// rotation, scale): they end on Form + Δ × Curve(1), so a curve that stops
// short of 1 stops short of `To`.
#pragma once

#include "frontend/UTweener.h"

class UTweenVector : public UTweener {
    TW_COMPONENT(UTweenVector)
public:
    tw::Vec3 Form{1, 1, 1};
    tw::Vec3 To{1, 1, 1};

protected:
    tw::Vec3 delta_{0, 0, 0};

    // Δ = To − Form, for the steps that follow.
    void TakeDelta() { delta_ = To - Form; }
    void Apply(float share) override { Write(Form + delta_ * share); }
    void ApplyEnd() override { Apply(Curve.Evaluate(1)); }
    // Puts the value on the object's rectangle.
    virtual void Write(tw::Vec3 value) = 0;
};
