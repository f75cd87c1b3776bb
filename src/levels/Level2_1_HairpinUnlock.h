// Level2_1_HairpinUnlock: the corridor's pin lock, picked with a hairpin.
// Four pins stand in a row over the keyway; the player slides the hairpin
// left and right under them and lifts. A lift pushes the pin at the tip
// all the way up and the pins along the shaft part of the way (45 units
// less for each pin further from the tip). The pin at the tip stays up,
// set, only when it is the next pin of the order 3, 1, 4, 2; a wrong lift
// sets nothing and undoes nothing. Every lift is judged (nowAnswer holds
// the numbers of the pins set, in order), so the lock opens with the lift
// that sets the fourth pin.
//
//   OnLeft / OnRight -> log "左" / "右", the tip one pin along (not past the
//                       ends), the hairpin slides there (IE_MoveEffect)
//   OnPress          -> log "壓下", the lift (IE_PressEffect), then
//                       JudgmentAnswer() once the hairpin has come down
//
// Input is ignored while a slide or a lift plays (status Work), once the
// fourth pin is set (the order has no further pin), and once the lock
// opens or closes. Built on the lock frame (LockPanel on the same object),
// a lift also says on the frame's line whether its pin stayed up, a set
// pin takes the frame's amber, and the opened lock shows the amber solved
// state.
//
// The slide is a position tween on the hairpin itself; the lift's tilt and
// shift are tweens on its child (a template names a tween by the object
// that holds it, so two position tweens need two objects), the shift going
// from where the hairpin is to its lifting place.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/Password_Base.h"
#include "frontend/UTweenPosition.h"
#include "frontend/UTweenRotation.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class LockPanel;

class Level2_1_HairpinUnlock : public Password_Base {
    TW_COMPONENT(Level2_1_HairpinUnlock)
public:
    enum class Status : int { Idle, Work };

    // The order the pins must be set in, as pin numbers 1 to 4.
    static constexpr std::array<int, 4> tempAnswer = {3, 1, 4, 2};
    // The hairpin's place under each pin, its lifting place and its tilt
    // when lifting there (degrees).
    static constexpr std::array<tw::Vec3, 4> HairClipPositions = {{{-170, 0, 0}, {-90, 0, 0}, {-10, 0, 0}, {60, 0, 0}}};
    static constexpr std::array<tw::Vec3, 4> HairClipUpPosition = {
        {{-117, 0, 0}, {-60, 0, 0}, {-10, 0, 0}, {60, 0, 0}}};
    static constexpr std::array<tw::Vec3, 4> HairClipUpRotation = {{{0, 0, 45}, {0, 0, 36}, {0, 0, 28}, {0, 0, 20}}};
    // The height a lift pushes the pin at the tip to, and how much less
    // each pin further along the shaft gets; its lower part goes 25 less.
    static constexpr float kLiftHeight = 105, kLiftFalloff = 45, kLowerPartBelow = 25;
    static constexpr float kSetSeconds = 0.5f;

    // Which pins are set.
    std::array<bool, 4> completeAnswer = {};
    // How many pins are set: the next entry of tempAnswer.
    int rightIndex = 0;
    // The pin under the hairpin's tip, 0 to 3 (pin number - 1).
    int select = 0;
    Status status = Status::Idle;

    // --- template data ---
    // One tween per pin, for the pin itself (the part that stays up when
    // set) and for its lower part, which the hairpin pushes against.
    std::vector<tw::Ref<UTweenPosition>> itemsTweenPosition;
    std::vector<tw::Ref<UTweenPosition>> collisionsTweenPosition;
    tw::Ref<UTweenPosition> HairClipPosition;         // slides the hairpin
    tw::Ref<UTweenPosition> HairClipUpTweenPosition;  // shifts it as it lifts (on its child)
    tw::Ref<UTweenRotation> HairClipTweenRotation;    // tilts it as it lifts (on its child)
    tw::Ref<tw::Node> HairClipRectTransform;          // the hairpin
    // The curve a pin rises along when it is set (it stays at its end).
    tw::Curve completeAnimationCurve;
    // The frame's line after a lift that set its pin, after one that did
    // not ("" says nothing), and when the lock opens.
    std::string pinSetTerm;
    std::string pinDropTerm;
    std::string solvedTerm = "Lock_Solved";

    void OnLeft();
    void OnRight();
    void OnPress();

    // How many pins the template gives (at most four): the tip stays below
    // this.
    int PinCount() const;

protected:
    // Reports a template whose pins are not four with two parts each.
    void M_Init() override;
    // The amber solved state and the correct sound, for one frame.
    tw::Routine IE_CorrectAdditional() override;

    tw::Routine IE_MoveEffect();
    tw::Routine IE_PressEffect();

private:
    bool TakesMove() const { return TakesInput() && status == Status::Idle; }
    // Pushes pin p, `distance` pins from the tip; the pin at the tip is set
    // when it is the next of the order. True when it was set.
    bool Lift(int p, int distance);
    // The pin takes the frame's amber.
    void ShowPinSet(UTweenPosition* pin);
    LockPanel* Frame() const;
};
