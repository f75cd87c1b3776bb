// UTweenRotation: turns its object (local Euler angles, degrees). Every
// enabling makes the turn choice (the z angle goes the short way unless
// DistanceSwitch is set), takes Δ anew and restarts from `Form`.
#pragma once

#include "frontend/UTweenVector.h"

class UTweenRotation : public UTweenVector {
    TW_COMPONENT(UTweenRotation)
public:
    // Seconds of game time to wait before the first step; spent once, a
    // restart does not bring it back.
    float startDelayTime = 0;
    // Tween z exactly from Form.z to To.z, the long way if that is how they lie.
    bool DistanceSwitch = false;

    // To − Form after the turn choice, leaving `To` as it is.
    tw::Vec3 GetDistance() const;

protected:
    void OnEnable() override;
    bool SpendsStartDelay() override;
    void Write(tw::Vec3 value) override;

private:
    // `to` with its z moved by a full turn when that makes the turn shorter.
    static tw::Vec3 ShortTurn(tw::Vec3 from, tw::Vec3 to);
};
