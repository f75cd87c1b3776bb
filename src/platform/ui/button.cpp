/*
 * Turns pointer events into the look and the clicks of a control. Events add or remove pointer ids
 * in two lists; the state is worked out from those lists, the interactable switch and the groups
 * above, and its tint is written to the target graphic. Update works the state out again, so a
 * change in a group shows without an event. Button handles the click itself and hands other events
 * to Selectable.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/input/event_system.h"
#include "platform/ui/graphic.h"

namespace tw {

TW_REGISTER(Selectable, Component) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("normalColor", &Selectable::normalColor);
    type.Field("highlightedColor", &Selectable::highlightedColor);
    type.Field("pressedColor", &Selectable::pressedColor);
    type.Field("disabledColor", &Selectable::disabledColor);
}

TW_REGISTER(Button, Selectable) { type.Field("onClick", &Button::onClick); }

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The groups from `node` up, as drawing combines them: a group with
// ignoreParentGroups ends the walk.
bool GroupsAllowInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (!(n->ComponentRoles() & RoleGroup)) continue;
        bool ignoreParents = false;
        for (auto& c : n->Components()) {
            if (!(c->Roles() & RoleGroup)) continue;
            auto* group = static_cast<const Group*>(c.get());
            if (!group->Enabled()) continue;
            if (!group->interactable) return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        // The groups on this node are all tested before the walk ends, so a second group here can
        // still refuse.
        if (ignoreParents) return true;
    }
    return true;
}

void AddOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void Drop(std::vector<int>& ids, int id) { std::erase(ids, id); }

}  // namespace

Selectable::Selectable() { WantPointerEvents(PointerDown | PointerUp | PointerEnter | PointerExit); }

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetNode()); }

void Selectable::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    switch (kind) {
        case PointerDown:
            // The press is recorded even while the control is not interactable, so one that
            // becomes interactable under a held pointer shows as pressed.
            AddOnce(pressedBy_, event.pointerId);
            if (IsInteractable()) EventSystem::SetSelected(&GetNode());
            break;
        case PointerUp: Drop(pressedBy_, event.pointerId); break;
        case PointerEnter: AddOnce(hoveredBy_, event.pointerId); break;
        case PointerExit: Drop(hoveredBy_, event.pointerId); break;
        default: return;
    }
    ShowState(CurrentState());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(CurrentState()); }

void Selectable::Update() { ShowState(CurrentState()); }

void Selectable::OnDisable() {
    pressedBy_.clear();
    hoveredBy_.clear();
    // Passes Normal rather than CurrentState(), so a control that is not interactable gives up its
    // disabled tint too.
    ShowState(State::Normal);
}

void Selectable::OnCloned() {
    pressedBy_.clear();  // the pointers press the original, not the copy
    hoveredBy_.clear();
}

Selectable::State Selectable::CurrentState() const {
    // The order of the tests ranks the states: a control both held and hovered shows as pressed,
    // and one that is not interactable shows as disabled whatever the pointers do.
    if (!IsInteractable()) return State::Disabled;
    if (!pressedBy_.empty()) return State::Pressed;
    if (!hoveredBy_.empty()) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintOf(State state) const {
    switch (state) {
        case State::Highlighted: return highlightedColor;
        case State::Pressed: return pressedColor;
        case State::Disabled: return disabledColor;
        case State::Normal: break;
    }
    return normalColor;
}

void Selectable::ShowState(State state) {
    // An unchanged state writes nothing, so a pressedColor changed during a press shows only when
    // the state next becomes Pressed.
    if (tinted_ && state == shown_) return;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // A colour other than ours was set by someone else: it is the new base.
    if (!tinted_ || graphic->color != written_) base_ = graphic->color;
    // A base of {1, 0.5, 0, 1} pressed at 0.78 is written as {0.78, 0.39, 0, 1}; back at normal
    // the graphic still equals written_, so base_ stays and the full colour returns.
    written_ = Multiply(base_, TintOf(state));
    graphic->color = written_;
    tinted_ = true;
    shown_ = state;
}

Button::Button() { WantPointerEvents(PointerEvents() | PointerClick); }

void Button::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (kind != PointerClick) {
        Selectable::OnPointer(kind, event);
        return;
    }
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace tw
