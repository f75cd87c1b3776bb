// Shake: a short horizontal shake of its object, the game's answer to an
// entry or a tap it cannot take (a lock's wrong entry, a card with no free
// slot, a locked level). The object swings about its place, less and
// less, for 0.3 s and ends where it was.
//
// With the reader's reduced motion it does not move: its subtree dims for
// a moment instead (kFlashSeconds, through a Group's alpha).
//
// A laid-out object (a card in the card group, a level on the level page)
// is moved through its LayoutElement's offset, since its group places it
// anew every frame; any other object through its anchored position.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {
class Group;
}

class Shake : public tw::Component {
    TW_COMPONENT(Shake)
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kReach = 14;  // canvas units, at the first swing
    static constexpr float kSwings = 4;
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kFlashAlpha = 0.4f;  // the subtree's opacity while it flashes

    // Shakes `target` from its place now (a shake that runs starts over
    // from the same place), giving it the component when it has none.
    static void Start(tw::Node& target);
    bool IsShaking() const { return shaking_.Running(); }

protected:
    // An object hidden or copied mid-shake stands at its place.
    void OnDisable() override;
    void OnCloned() override;

private:
    tw::Routine IE_Shake();
    tw::Routine IE_Flash();
    // Puts the object `x` canvas units right of its place.
    void MoveBy(float x);
    void Settle();

    tw::RoutineHandle shaking_;
    bool laidOut_ = false;  // moved through its LayoutElement
    float restX_ = 0;       // the anchored x of an object outside a layout, unshaken
    bool away_ = false;     // the object stands off its place
    tw::Group* flashed_ = nullptr;  // the group dimmed by a flash, while it is
    float restAlpha_ = 1;           // that group's alpha before the flash
};

// A tap the game cannot take: the tapped object shakes and the error sound
// plays, so that nothing a player taps is silently dead.
void RefuseTap(tw::Node& tapped);
