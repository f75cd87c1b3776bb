// Switches: on/off controls, alone or in a group that keeps at most one on.
#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace tw {

class Graphic;
class ToggleGroup;

// A switch: a click while interactable flips it. Tints like a button.
class Toggle : public Selectable {
    TW_COMPONENT(Toggle)
public:
    Toggle();

    // Set it through SetIsOn; writing the field skips the group and the
    // calls (the graphic follows at the next frame).
    bool isOn = false;
    Ref<ToggleGroup> group;
    // Called with the new value (a bool) whenever it changes.
    ActionList onValueChanged;
    // Shown (enabled) while on, hidden while off.
    Ref<Graphic> graphic;

    // Turns it on or off, keeping the group's rule: turning one on turns the
    // others off (their onValueChanged first, then this one's); in a group
    // that does not allowSwitchOff, the one that is on cannot be turned off
    // by itself. No change, no call. The group counts only while both the
    // switch and the group are active and enabled.
    void SetIsOn(bool on);
    // The same without calling onValueChanged (of this one or the others).
    void SetIsOnWithoutNotify(bool on);

    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(bool on, bool notify);
    ToggleGroup* ActiveGroup() const;
    void ShowGraphic() const;
};

// Keeps at most one of its switches on. A switch belongs to the group its
// `group` field names; the group itself does not fix the starting state.
class ToggleGroup : public Component {
    TW_COMPONENT(ToggleGroup)
public:
    // May the switch that is on be turned off, leaving none on?
    bool allowSwitchOff = false;

    // The group's switches that are active and enabled, in tree order.
    std::vector<Toggle*> Members() const;
    // Is any of them on, `except` left out?
    bool AnyTogglesOn(const Toggle* except = nullptr) const;
};

}  // namespace tw
