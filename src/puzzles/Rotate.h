// Rotate: spins its object about its vertical axis without end, at
// `speed` degrees a second of game time (a coin spun on a table, a
// turning ornament), from its first frame until the object is removed.
// The spin keeps the window drawing every frame, as any endless animation.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class Rotate : public tw::Component {
    TW_COMPONENT(Rotate)
public:
    float speed = 100;  // template data: degrees a second
    // The orientation (x, y, z in degrees), taken from the object when
    // the spin starts.
    tw::Vec3 angle;

protected:
    void Start() override;
    void Update() override;
};
