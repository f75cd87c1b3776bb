#include "frontend/BackKey.h"

#include "frontend/PopMessage.h"
#include "platform/core/node.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

TW_REGISTER(BackKey, tw::Component) {}

void BackKey::Update() {
    // Polling first: a frame without Escape costs nothing else.
    if (!tw::Input::GetKeyDown(tw::Key::Escape)) return;
    tw::Button* button = GetNode().GetComponent<tw::Button>();
    if (!button || !button->IsInteractable() || !IsTappable()) return;
    // An open message box answers the key itself; the page under it must
    // not take it.
    if (PopMessage::IsAnyShown()) return;
    if (!tw::Input::TakeKeyDown(tw::Key::Escape)) return;
    button->onClick.Invoke();
}

bool BackKey::IsTappable() const {
    const tw::Node* hit = tw::EventSystem::Raycast(GetNode().ScreenRect().Center());
    return hit && hit->IsDescendantOf(&GetNode());
}
