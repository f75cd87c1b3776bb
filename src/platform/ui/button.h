// Buttons: controls the player presses, with a colour tint by state.
//
// Tint: a control multiplies one of its four colours onto its target
// graphic's colour, by state: disabled (not interactable, or under a group
// that is not), pressed (held by a pointer that pressed it), highlighted
// (a pointer over it) or normal. The graphic's own colour stays the base:
// the control remembers the colour it wrote, and when it finds a different
// one at its next change of state, someone else (a colour tween, game code)
// set it, and that colour becomes the base. So a tween running on a
// pressed button shows its own colours until the state changes, and the
// tint never piles up on itself. Write whole colours to a tinted graphic;
// one read back carries the tint of the state shown (none while normal
// with the default white).
#pragma once

#include <vector>

#include "platform/core/actions.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tw {

class Graphic;

// What buttons and switches share: the interactable switch, the tint and
// the press state. A pressed control that is interactable becomes
// EventSystem::Selected().
class Selectable : public Component {
    TW_COMPONENT(Selectable)
public:
    Selectable();

    bool interactable = true;
    // The graphic tinted; when unset, the Graphic on the same object (taken
    // at Awake).
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and under no group that turns interaction off.
    bool IsInteractable() const;
    // Held by some pointer now.
    bool IsPressed() const { return !pressedBy_.empty(); }

    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;  // follows changes of interactable and of the groups
    void OnDisable() override;
    void OnCloned() override;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    State CurrentState() const;
    Color TintOf(State state) const;
    void ShowState(State state);

    std::vector<int> pressedBy_;  // pointer ids
    std::vector<int> hoveredBy_;
    State shown_ = State::Normal;
    bool tinted_ = false;  // written_ and base_ hold a tint we wrote
    Color base_, written_;
};

// A button: a click while interactable runs onClick.
class Button : public Selectable {
    TW_COMPONENT(Button)
public:
    Button();

    // Bound calls carry their own argument (an int, a string or a bool).
    ActionList onClick;

    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;
};

}  // namespace tw
