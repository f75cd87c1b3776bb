// Page_Base: one full-screen page of the home screen, shown and hidden by
// the page stack (PageManerger). It remembers where it was laid out, runs
// its own open and close hooks and reports when they have finished
// (isOpening / isClosing false again).
//
// A page is shown at anchored position (0, 0) while open and jumps back to
// its laid-out position (prePosition, normally off screen) when it closes.
#pragma once

#include "frontend/PageType.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/graphic.h"

class Page_Base : public tw::Component {
    TW_COMPONENT(Page_Base)
public:
    bool isClosing = false;
    bool isOpening = false;
    PageSwitchType SwitchType = PageSwitchType::Active;  // scene data
    tw::Vec2 prePosition;  // the anchored position laid out in the scene

    // Start IE_Open / IE_Close on the page; nothing on a hidden (inactive)
    // page, where no routine can run.
    void Open();
    void Close();
    // The back buttons: PageManerger::BackPage().
    void BackPage();

    // isOpening while it runs: OnOpen, then IE_OnOpen to its end.
    tw::Routine IE_Open();
    // isClosing while it runs: OnClose, IE_OnClose to its end, then the
    // page goes back to prePosition.
    tw::Routine IE_Close();
    // Show or hide the page by its SwitchType: Active switches the object
    // (showing also switches the canvas on), Canvas only the page's canvas.
    void Show();
    void Hide();

protected:
    // Page creation: finds the canvas and records prePosition. Pages that
    // override it call it first.
    void Awake() override;
    // A page made inactive loses its routines, so it is neither opening
    // nor closing any more.
    void OnDisable() override;
    virtual void OnClose() {}
    virtual tw::Routine IE_OnClose();
    virtual void OnOpen() {}
    virtual tw::Routine IE_OnOpen();

    tw::Ref<tw::Canvas> canvas;  // the page's own canvas, found when created

private:
    // Canvas switching needs a canvas; without one the page is switched
    // as a whole (reported when the page is created).
    bool SwitchesCanvas() const { return SwitchType == PageSwitchType::Canvas && canvas; }
};
