// BoxMove_Item: one box of the box board (BoxMove). Told to move, it slides
// one step, its own width, in a straight line taking movingTime; the board
// decides which boxes move. Its position is its anchored position on the
// board, its width the width of its rectangle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "puzzles/BoxMoveRules.h"

class BoxMove_Item : public tw::Component {
    TW_COMPONENT(BoxMove_Item)
public:
    enum class Statue : int { Idle, Moving };

    // --- template data ---
    float movingTime = 1.0f;  // seconds a step's slide takes
    // Shown while the box stands on its own target, as the last judging
    // found it (may be unset).
    tw::Ref<tw::Node> onTargetMark;

    // --- the slide ---
    tw::Vec2 targetPosition;       // where it ends
    tw::Vec2 preAnchoredPosition;  // where it began
    Statue statue = Statue::Idle;
    float tempMovingTime = 0;

    tw::Vec2 GetPosition() const;
    float GetWidth() const;
    BoxMoveRules::Box AsBox() const { return {GetPosition(), GetWidth()}; }
    // False when the box's next step in `direction` ends within 2 units of `position`.
    bool CanMoveTo(tw::Vec2 direction, tw::Vec2 position) const;
    // Starts the slide of one step in `direction`.
    void Moving(tw::Vec2 direction);
    void ShowOnTarget(bool onTarget);

protected:
    void Update() override;
};
