// Rotate: spins its object about its vertical axis without end, at
// `speed` degrees a second of game time (a coin spun on a table, a
// turning ornament), from its first frame until the object is removed.
// The spin keeps the window drawing every frame. Spinning for ever is what
// it is for, so by default it is decoration: something that waits for the
// game to come to rest (the solver after a move) does not wait for it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class Rotate : public tw::Component {
    TW_COMPONENT(Rotate)
public:
    float speed = 100;  // template data: degrees a second
    // Template data: false for a spin that is itself the thing to watch,
    // which then counts as the game still moving.
    bool decoration = true;
    // The orientation (x, y, z in degrees), taken from the object when
    // the spin starts.
    tw::Vec3 angle;

protected:
    void Start() override;
    void Update() override;
};
