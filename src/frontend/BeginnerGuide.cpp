#include "frontend/BeginnerGuide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/frame.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/event_system.h"

TW_REGISTER(BeginnerGuide, tw::Component) {
    type.Field("wordSpeed", &BeginnerGuide::wordSpeed);
    type.Field("textStartDelay", &BeginnerGuide::textStartDelay);
    type.Field("descriptionText", &BeginnerGuide::descriptionText);
    type.Field("circleCrossSpeed", &BeginnerGuide::circleCrossSpeed);
    type.Field("maskObj", &BeginnerGuide::maskObj);
    type.Method("StartBeginnerGuide", &BeginnerGuide::StartBeginnerGuide);
    type.Method("CloseBeginnerGuide", &BeginnerGuide::CloseBeginnerGuide);
}

namespace {

// Equal within float precision: a settled circle is not written again.
bool SameRadius(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

// The rectangle's corners in canvas units: bottom-left, top-left,
// top-right, bottom-right.
std::array<tw::Vec2, 4> WorldCorners(const tw::Node& node) { return tw::Corners(node.WorldMatrix(), node.LocalRect()); }

// The object that takes clicks for `node`: itself or the nearest ancestor
// with a click handler.
tw::Node* ClickTaker(tw::Node* node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsActiveAndEnabled() && (component->PointerEvents() & tw::PointerClick)) return node;
    return nullptr;
}

}  // namespace

void BeginnerGuide::Awake() {
    WantPointerEvents(tw::PointerDown | tw::PointerUp | tw::PointerClick);
    canvas = tw::Node::FindInScene("Canvas");
    Cover();
}

tw::CutoutCover* BeginnerGuide::Cover() {
    if (!maskMaterial) maskMaterial = GetNode().GetComponent<tw::CutoutCover>();
    if (!maskMaterial && !reportedNoCover_) {
        LogError("no CutoutCover on the object; nothing is darkened");
        reportedNoCover_ = true;
    }
    return maskMaterial.Get();
}

void BeginnerGuide::AddItem(tw::Node* p_button, float p_nextDelay, const std::string& p_textKey) {
    items.push_back({p_button, p_nextDelay, p_textKey});
}

void BeginnerGuide::StartBeginnerGuide() {
    if (static_cast<size_t>(targetIndex) >= items.size()) {
        LogError("no step left to show; the tutorial is not started");
        return;
    }
    GetNode().SetActive(true);
    typing.wordIntervalsTime = GuideWordInterval(wordSpeed, *this);
    ShowTarget();
}

void BeginnerGuide::CloseBeginnerGuide() { GetNode().SetActive(false); }

bool BeginnerGuide::IsShown() const { return GetNode().ActiveInHierarchy(); }

std::array<tw::Vec2, 4> BeginnerGuide::CanvasCorners() const {
    return canvas ? WorldCorners(*canvas) : tw::Corners(tw::Affine{}, tw::Screen::Bounds());
}

void BeginnerGuide::ShowTarget() {
    while (static_cast<size_t>(targetIndex) < items.size() && !items[static_cast<size_t>(targetIndex)].button) {
        LogError("the control of step " + std::to_string(targetIndex + 1) + " is gone; the step is skipped");
        ++targetIndex;
    }
    if (static_cast<size_t>(targetIndex) >= items.size()) return CloseBeginnerGuide();
    const BeginnerGuide_Item& step = items[static_cast<size_t>(targetIndex)];

    const std::array<tw::Vec2, 4> corner = WorldCorners(*step.button);  // BL, TL, TR, BR
    diameter = 0.5f * (corner[2] - corner[0]).Length();
    const tw::Vec2 centre{corner[0].x + (corner[3].x - corner[0].x) * 0.5f,
                          corner[0].y + (corner[1].y - corner[0].y) * 0.5f};
    // The circle opens to uncover the whole screen, then shrinks onto the
    // control over the next frames.
    for (tw::Vec2 at : CanvasCorners()) current = std::max(current, (at - centre).Length());
    if (tw::CutoutCover* cover = Cover()) {
        cover->holeCenter = centre;
        cover->holeRadius = current;
        // The hole fits the control, not the circle about it, so it shows
        // the control and not its neighbours.
        cover->holeSize = {(corner[3] - corner[0]).Length(), (corner[1] - corner[0]).Length()};
    }
    if (descriptionText) typing.Begin(*descriptionText, step.TextKey, textStartDelay);
}

void BeginnerGuide::Update() {
    const float dt = tw::Time::DeltaTime();
    const float next = tw::SmoothDamp(current, diameter, yVelocity, circleCrossSpeed, dt);
    if (!SameRadius(next, current)) {
        current = next;
        if (tw::CutoutCover* cover = Cover()) cover->holeRadius = current;
        tw::Frame::MarkBusy();
    }
    if (descriptionText) typing.Step(*descriptionText, dt);
}

void BeginnerGuide::OnDisable() {
    if (waiting) StepAside(false);
}

void BeginnerGuide::OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) {
    if (kind != tw::PointerClick) return PassEvent(kind, event);
    // Until the instruction is read, and while stepping aside, clicks count for nothing.
    if (waiting || typing.changeText) return;
    StartRoutine(IE_OnPointerClick(event));
}

void BeginnerGuide::PassEvent(tw::PointerEventKind kind, const tw::PointerEvent& event) {
    for (tw::Node* below : tw::EventSystem::RaycastAll(event.position)) {
        if (below == event.hit) continue;
        tw::EventSystem::Send(*below, kind, event);
        // A word card takes clicks without being a button, so a press passed
        // onto it does not select it by itself: the overlay selects it.
        if (kind == tw::PointerDown && !tw::EventSystem::Selected())
            tw::EventSystem::SetSelected(ClickTaker(below));
        return;
    }
}

void BeginnerGuide::StepAside(bool aside) {
    waiting = aside;
    if (tw::CutoutCover* cover = Cover()) cover->SetEnabled(!aside);
    if (aside && descriptionText) descriptionText->text.clear();
    if (maskObj) maskObj->SetActive(aside);
}

tw::Routine BeginnerGuide::IE_OnPointerClick(tw::PointerEvent event) {
    tw::Node* selected = tw::EventSystem::Selected();
    if (!selected) co_return;
    if (static_cast<size_t>(targetIndex) >= items.size() ||
        selected != items[static_cast<size_t>(targetIndex)].button.Get())
        co_return;  // swallowed: not the current step's control
    PassEvent(tw::PointerClick, event);
    const float delay = items[static_cast<size_t>(targetIndex)].nextDelay;
    if (delay != 0) {
        StepAside(true);
        co_await tw::WaitSeconds{delay};
        StepAside(false);
    }
    ++targetIndex;
    if (static_cast<size_t>(targetIndex) < items.size()) ShowTarget();
    else CloseBeginnerGuide();
}
