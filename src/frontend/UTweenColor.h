// UTweenColor: moves the colour of its object's renderer (Graphic), channel
// by channel. Δ is taken once, when the tween first starts; after a disable
// it resumes where it stopped unless ReSetToStart() is called.
#pragma once

#include "frontend/UTweener.h"

class UTweenColor : public UTweener {
    TW_COMPONENT(UTweenColor)
public:
    tw::Color Form{1, 1, 1, 1};
    tw::Color To{0, 0, 0, 1};

protected:
    void Start() override;
    void Apply(float share) override;
    void ApplyEnd() override;

private:
    tw::Color delta_{0, 0, 0, 0};
    bool reportedMissing_ = false;
    void Write(tw::Color color);
};
