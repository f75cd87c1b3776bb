#include "puzzles/Rotate.h"

#include <cmath>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

TW_REGISTER(Rotate, tw::Component) {
    type.Field("speed", &Rotate::speed);
    type.Field("decoration", &Rotate::decoration);
    type.Field("angle", &Rotate::angle);
}

void Rotate::Start() { angle = GetNode().rect.localEulerAngles; }

void Rotate::Update() {
    // Kept within a turn, so a spin left on for hours stays as smooth.
    angle.y = std::fmod(angle.y + tw::Time::DeltaTime() * speed, 360.f);
    GetNode().rect.localEulerAngles = angle;
    if (decoration)
        tw::Frame::MarkDecorated();
    else
        tw::Frame::MarkBusy();
}
