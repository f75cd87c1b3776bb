// Page_Base: one full-screen page of the home screen, shown and hidden by
// the page stack (PageManerger). It remembers where it was laid out, runs
// its own open and close hooks and reports when they have finished
// (isOpening / isClosing false again).
#pragma once

#include "frontend/PageType.h"
#include "platform/component.h"
#include "platform/graphic.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

class Page_Base : public tw::Component {
    TW_COMPONENT(Page_Base)
public:
    bool isClosing = false;
    bool isOpening = false;
    PageSwitchType SwitchType = PageSwitchType::Active;  // scene data
    tw::Vec2 prePosition;  // the anchored position laid out in the scene

    void Open();   // starts IE_Open
    void Close();  // starts IE_Close
    // The back buttons: PageManerger::BackPage().
    void BackPage();

    tw::Routine IE_Open();
    tw::Routine IE_Close();
    // Show or hide the page by its SwitchType.
    void Show();
    void Hide();

protected:
    void Awake() override;
    virtual void OnClose() {}
    virtual tw::Routine IE_OnClose();
    virtual void OnOpen() {}
    virtual tw::Routine IE_OnOpen();

    tw::Ref<tw::Canvas> canvas;  // the page's own canvas, found when created
};
