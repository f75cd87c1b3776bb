/*
 * Runs a page's opening and closing as routines on the page itself and raises isOpening or
 * isClosing around the hooks, so a caller can wait for the flag to drop. Awake has to come first,
 * since it takes the position that IE_Close restores and the canvas that Show and Hide switch.
 */
#include "frontend/Page_Base.h"

#include "frontend/PageManerger.h"
#include "platform/core/node.h"

TW_REGISTER(Page_Base, tw::Component) {
    type.Enum("SwitchType", &Page_Base::SwitchType, {"Active", "Canvas"});
    type.Method("BackPage", &Page_Base::BackPage);
}

void Page_Base::Awake() {
    canvas = GetNode().GetComponent<tw::Canvas>();
    prePosition = GetNode().rect.anchoredPosition;
    if (SwitchType == PageSwitchType::Canvas && !canvas)
        LogError("SwitchType Canvas needs a Canvas component; the page is switched as a whole");
}

void Page_Base::OnDisable() {
    if (GetNode().ActiveInHierarchy()) return;  // only the component was disabled: its routines go on
    isOpening = false;
    isClosing = false;
}

void Page_Base::Open() {
    // On an inactive page the flag is never raised, so nothing is left waiting for it.
    if (GetNode().ActiveInHierarchy()) StartRoutine(IE_Open());
}

void Page_Base::Close() {
    if (GetNode().ActiveInHierarchy()) StartRoutine(IE_Close());
}

void Page_Base::BackPage() { PageManerger::BackPage(); }

tw::Routine Page_Base::IE_Open() {
    isOpening = true;
    OnOpen();
    co_await IE_OnOpen();
    isOpening = false;
}

tw::Routine Page_Base::IE_Close() {
    isClosing = true;
    OnClose();
    co_await IE_OnClose();
    // Moved only after IE_OnClose has ended, so the page stays in place while that hook runs.
    GetNode().rect.anchoredPosition = prePosition;
    isClosing = false;
}

void Page_Base::Show() {
    if (canvas) canvas->SetEnabled(true);
    if (!SwitchesCanvas()) GetNode().SetActive(true);
}

void Page_Base::Hide() {
    if (SwitchesCanvas()) canvas->SetEnabled(false);
    else GetNode().SetActive(false);
}

tw::Routine Page_Base::IE_OnClose() { co_return; }
tw::Routine Page_Base::IE_OnOpen() { co_return; }
