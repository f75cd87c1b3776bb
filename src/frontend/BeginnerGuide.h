// BeginnerGuide: the tutorial overlay. It darkens the whole screen except a
// circle around the current step's control, types the step's instruction,
// and lets presses and releases through to what lies below it; a click
// counts only on the current step's control. After that click the overlay
// steps aside for the step's nextDelay (so the player sees what the click
// did), then circles the next step's control; after the last step it hides.
//
// The overlay's object carries a CutoutCover (the darkening picture, which
// takes every touch) and this component. The circle opens at once to
// uncover the whole screen when a step is presented and then shrinks onto
// the control, critically damped. The cover draws it as a hole that fits
// the control (its size, with the cover's own margin and rounding).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/BeginnerGuide_Item.h"
#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/ui/cutout_cover.h"
#include "platform/ui/label.h"

class BeginnerGuide : public tw::Component {
    TW_COMPONENT(BeginnerGuide)
public:
    // One step of the tutorial.
    struct BeginnerGuide_Item {
        tw::Ref<tw::Node> button;  // the control to click
        float nextDelay = 0;       // seconds the overlay steps aside after the click; 0: not at all
        std::string TextKey;       // the instruction, already in the current language
    };

    // --- scene data ---
    int wordSpeed = 5;            // characters typed per second
    float textStartDelay = 0.8f;  // seconds before a step's first character
    tw::Ref<tw::Label> descriptionText;  // where the instruction is typed; optional
    float circleCrossSpeed = 0.2f;       // smoothing time of the circle's radius, seconds
    tw::Ref<tw::Node> maskObj;           // shown while the overlay steps aside; takes the touches then

    // --- state ---
    std::vector<BeginnerGuide_Item> items;  // the steps in order
    tw::Ref<tw::CutoutCover> maskMaterial;  // the overlay's picture, carrying the circle
    float diameter = 0;   // the radius the circle moves to (half the control's diagonal)
    float current = 0;    // the radius shown now
    float yVelocity = 0;  // the radius's smoothing velocity
    int targetIndex = 0;  // the current step
    tw::Ref<tw::Node> canvas;  // the main canvas "Canvas", taken when the overlay is first shown
    GuideTyping typing;
    bool waiting = false;  // stepping aside

    // Appends a step; steps added while the overlay runs come in turn.
    void AddItem(tw::Node* p_button, float p_nextDelay, const std::string& p_textKey);
    // Shows the overlay and presents the current step (steps are not reset:
    // a fresh overlay starts at step 0). Without a step it stays hidden.
    void StartBeginnerGuide();
    void CloseBeginnerGuide();
    // Presents step targetIndex: the circle and the typing. A step whose
    // control is gone is skipped.
    void ShowTarget();
    // Started and not closed.
    bool IsShown() const;

    // Down and up pass through to the object below; a click counts only on
    // the current step's control.
    void OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) override;
    // Presses and releases go on to what lies under the overlay.
    bool PassesPointerThrough() const override { return true; }

protected:
    void Awake() override;
    void Update() override;
    // Closed while stepping aside: back to the darkened, uncovered state.
    void OnDisable() override;

private:
    tw::Routine IE_OnPointerClick(tw::PointerEvent event);
    // Hands the event to the first object under the pointer below the overlay.
    void PassEvent(tw::PointerEventKind kind, const tw::PointerEvent& event);
    // Takes the cover, reporting once when the object has none.
    tw::CutoutCover* Cover();
    // The main canvas's corners, in canvas units.
    std::array<tw::Vec2, 4> CanvasCorners() const;
    void StepAside(bool aside);

    bool reportedNoCover_ = false;
};
