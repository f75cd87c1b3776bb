// UTweenPosition: moves the anchored position of its object (x and y of the
// values). Every enabling takes Δ anew and restarts from `Form`.
#pragma once

#include "frontend/UTweenVector.h"

class UTweenPosition : public UTweenVector {
    TW_COMPONENT(UTweenPosition)
protected:
    void OnEnable() override;
    void Write(tw::Vec3 value) override;
};
