// UTweenScale: moves the local scale of its object. Δ is taken when it first
// starts and at every enabling; after a disable it resumes where it stopped
// unless ReSetToStart() is called.
#pragma once

#include "frontend/UTweenVector.h"

class UTweenScale : public UTweenVector {
    TW_COMPONENT(UTweenScale)
protected:
    void Start() override { TakeDelta(); }
    void OnEnable() override { TakeDelta(); }
    void Write(tw::Vec3 value) override;
};
