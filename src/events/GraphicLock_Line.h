// GraphicLock_Line: the live line of the drawn pattern and every fixed
// segment copied from it. Its colour tweens, fetched when the object is
// made: the first is the correct flash, the second the error flash.
#pragma once

#include <vector>

#include "frontend/UTweenColor.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class GraphicLock_Line : public tw::Component {
    TW_COMPONENT(GraphicLock_Line)
public:
    std::vector<tw::Ref<UTweenColor>> tweenColors;

    void ShowCorrectEff();
    void ShowErrorEff();
    // Sets the line's image white (a template may bind it to a flash's end).
    void LineChangeToWhite();

protected:
    void Awake() override;
};
