/*
 * Picks the direction of a turn on enabling, then writes the tweened angles.
 */
#include "frontend/UTweenRotation.h"

#include <cmath>

#include "platform/core/time.h"

TW_REGISTER(UTweenRotation, UTweenVector) {
    type.Field("startDelayTime", &UTweenRotation::startDelayTime);
    type.Field("DistanceSwitch", &UTweenRotation::DistanceSwitch);
}

tw::Vec3 UTweenRotation::ShortTurn(tw::Vec3 from, tw::Vec3 to) {
    float direct = std::abs(to.z - from.z);
    // From 10 to 350 the direct way is 340, but 350 - 360 lies only 20 away, so the result is -10;
    // at exactly 180 apart nothing changes.
    if (std::abs(to.z - 360 - from.z) < direct) to.z -= 360;
    else if (direct > std::abs(to.z + 360 - from.z)) to.z += 360;
    return to;
}

tw::Vec3 UTweenRotation::GetDistance() const {
    return (DistanceSwitch ? To : ShortTurn(Form, To)) - Form;
}

void UTweenRotation::OnEnable() {
    // To must be final before TakeDelta reads it.
    if (!DistanceSwitch) To = ShortTurn(Form, To);
    TakeDelta();
    ReSetToStart();
}

bool UTweenRotation::SpendsStartDelay() {
    if (startDelayTime <= 0) return false;
    startDelayTime -= tw::Time::DeltaTime();  // game time, even with ignoreTimeScale
    // The frame that uses up the delay still counts as waiting.
    return true;
}

void UTweenRotation::Write(tw::Vec3 value) { myRectTransfrom->localEulerAngles = value; }
