// UTweenAlpha: fades the opacity of its object's renderer (Graphic) or of
// its group (Group). Δ is taken once, when the tween first starts; after a
// disable it resumes where it stopped unless ReSetToStart() is called.
#pragma once

#include "frontend/UTweener.h"

class UTweenAlpha : public UTweener {
    TW_COMPONENT(UTweenAlpha)
public:
    enum class AlphaType : int { CanvasRenderer, CanvasGroup };

    float Form = 0;
    float To = 0;
    AlphaType alphaType = AlphaType::CanvasRenderer;

protected:
    void Start() override;
    void Apply(float share) override;
    void ApplyEnd() override;

private:
    float delta_ = 0;
    bool reportedMissing_ = false;
    void Write(float alpha);
};
