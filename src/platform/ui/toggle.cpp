/*
 * Flips a switch and keeps its group consistent. Clicks and both public setters end in Set, which
 * checks the group's rule, stores the value, updates the graphic, turns the other members off and
 * then notifies. Groups keep no member list; they search the scene's trees whenever asked.
 */
#include "platform/ui/toggle.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace tw {

TW_REGISTER(Toggle, Selectable) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("group", &Toggle::group);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Field("graphic", &Toggle::graphic);
    type.Method("SetIsOn", &Toggle::SetIsOn);
    type.Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

TW_REGISTER(ToggleGroup, Component) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

// Adds the click to the events Selectable already asks for, which OnPointer passes on to it.
Toggle::Toggle() { WantPointerEvents(PointerEvents() | PointerClick); }

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind != PointerClick) {
        Selectable::OnPointer(kind, event);
        return;
    }
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::Update() {
    Selectable::Update();
    ShowGraphic();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* active = ActiveGroup();
    // Refuses to turn off the last switch that is on, unless the group allows none.
    if (active && !on && !active->allowSwitchOff && !active->AnyTogglesOn(this)) return;
    // Stored before the others are turned off: their own Set(false) must find this switch on, or
    // the check above would refuse them.
    isOn = on;
    ShowGraphic();
    if (active && on)
        for (Toggle* other : active->Members())
            if (other != this) other->Set(false, notify);
    if (notify) onValueChanged.Invoke(Arg(std::in_place_type<bool>, isOn));
}

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* g = group.Get();
    return g && g->IsActiveAndEnabled() && IsActiveAndEnabled() ? g : nullptr;
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    // Walks every root, so a switch may sit anywhere in the scene, not just below its group.
    for (auto& root : Scene::Roots())
        for (Toggle* t : root->GetComponentsInChildren<Toggle>())
            if (t->group == this && t->IsActiveAndEnabled()) members.push_back(t);
    return members;
}

bool ToggleGroup::AnyTogglesOn(const Toggle* except) const {
    for (Toggle* t : Members())
        if (t != except && t->isOn) return true;
    return false;
}

}  // namespace tw
