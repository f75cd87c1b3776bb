/*
 * Turns a drag across dots into a string of dot numbers and draws the line that follows it. A
 * press claims one pointer through BeginDrawing; Reach then appends each new dot to nowAnswer, and
 * Update stretches the live line until that pointer is released and the entry is judged.
 * StartingPoint links these steps: it is the end from which both the live line and the next fixed
 * segment are measured, so it may move to a new dot only after the segment has been made. After a
 * wrong entry, ResetAttempt clears the drawing.
 */
#include "events/GraphicLock.h"

#include <cmath>

#include "events/LockSteps.h"
#include "platform/core/actions.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_trigger.h"

TW_REGISTER(GraphicLock, Password_Base) {
    type.Field("pointGroup", &GraphicLock::pointGroup);
    type.Field("baseLine", &GraphicLock::baseLine);
    type.Field("items", &GraphicLock::items);
    type.Field("StartingPoint", &GraphicLock::StartingPoint);
    type.Field("preLines", &GraphicLock::preLines);
    type.Field("mouseVector2", &GraphicLock::mouseVector2);
    type.Field("Drawing", &GraphicLock::Drawing);
    type.Field("isStart", &GraphicLock::isStart);
    type.Method("M_OnPointDown", &GraphicLock::M_OnPointDown);
    type.Method("M_OnPointEnter", &GraphicLock::M_OnPointEnter);
}

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFlashSeconds = 0.5f;
}  // namespace

void GraphicLock::M_Init() {
    if (!pointGroup || !baseLine) {
        LogError("the pattern needs its pointGroup and baseLine; it takes no input");
        return;
    }
    items.clear();
    for (GraphicLock_Item* dot : pointGroup->GetComponentsInChildren<GraphicLock_Item>()) {
        // The dot is bound before it is added, so items.size() is the index it is about to get;
        // the number passed to the handlers must equal that index.
        BindDot(*dot, static_cast<int>(items.size()));
        items.emplace_back(dot);
    }
    StartingPoint = baseLine->rect.anchoredPosition;
    baseLine->SetActive(false);
    WantPointerEvents(tw::PointerDown);
}

// Each call appends two actions to the dot's trigger, so a dot should be bound once only. The
// handlers receive just the number and must ask the dot itself which pointer was used.
void GraphicLock::BindDot(GraphicLock_Item& dot, int number) {
    tw::PointerTrigger* trigger = dot.GetNode().GetComponent<tw::PointerTrigger>();
    if (!trigger) trigger = dot.GetNode().AddComponent<tw::PointerTrigger>();
    trigger->onPointerDown.actions.push_back({this, Type().FindMethod("M_OnPointDown"), number});
    trigger->onPointerEnter.actions.push_back({this, Type().FindMethod("M_OnPointEnter"), number});
    trigger->TakeBoundEvents();
}

float GraphicLock::GetAngle(tw::Vec2 a, tw::Vec2 b) {
    // Handles a target straight above, and also two equal points, whose zero length would
    // otherwise be a divisor below.
    if (a.x == b.x && a.y >= b.y) return 0;
    const tw::Vec2 v = b - a;
    // acos yields 0 to 180 degrees from the vertical; the sign of v.x then picks the side. From b
    // (0, 0) to a (30, 40), v is (-30, -40), acos(0.8) is about 36.9, and the result is -36.9.
    const float angle = std::acos(-v.y / v.Length()) * kDegreesPerRadian;
    return v.x < 0 ? -angle : angle;
}

tw::Vec2 GraphicLock::PointerInLayout(tw::Vec2 canvasPoint) const {
    tw::Affine toLayout;
    // Without a usable inverse the result is StartingPoint, which gives the live line zero length
    // instead of a wild direction.
    if (!baseLine || !baseLine->Parent() || !baseLine->Parent()->WorldMatrix().Invert(toLayout)) return StartingPoint;
    // Subtracting the line's own mapped position leaves a pure offset, so the parent's origin need
    // not match the anchor. A finger mapped 30 units right of a line anchored at (-50, -50) gives
    // (-20, -50).
    return baseLine->rect.anchoredPosition + toLayout.Apply(canvasPoint) - toLayout.Apply(baseLine->ScreenPosition());
}

void GraphicLock::OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) {
    if (kind == tw::PointerDown && TakesInput() && drawingPointer_ < 0) BeginDrawing(event.pointerId);
}

void GraphicLock::BeginDrawing(int pointer) {
    drawingPointer_ = pointer;
    Drawing = true;
    ShowLockHint(*this);
}

int GraphicLock::PointerOf(int p_btnIndex) const {
    if (p_btnIndex < 0 || static_cast<size_t>(p_btnIndex) >= items.size() || !items[p_btnIndex]) return -1;
    return items[static_cast<size_t>(p_btnIndex)]->LastPointer();
}

void GraphicLock::M_OnPointDown(int p_btnIndex) {
    if (!TakesInput()) return;
    const int pointer = PointerOf(p_btnIndex);
    // If the panel has already claimed this press, drawingPointer_ equals pointer and the dot is
    // still reached; either handler may therefore run first.
    if (drawingPointer_ < 0) BeginDrawing(pointer);
    else if (pointer != drawingPointer_) return;  // another finger
    Reach(p_btnIndex);
}

void GraphicLock::M_OnPointEnter(int p_btnIndex) {
    if (!TakesInput() || !Drawing || PointerOf(p_btnIndex) != drawingPointer_) return;
    Reach(p_btnIndex);
}

void GraphicLock::Update() {
    if (drawingPointer_ < 0 || !baseLine) return;
    if (tw::Input::GetPointer(drawingPointer_) && Drawing) {
        mouseVector2 = PointerInLayout(tw::Input::PointerPosition(drawingPointer_));
        AimLine(*baseLine, mouseVector2);
    } else if (tw::Input::GetPointerUp(drawingPointer_) && Drawing) {
        Drawing = false;
        // The pointer is given up before judging, so Update does not judge the same release twice.
        drawingPointer_ = -1;
        JudgmentAnswer();
    }
}

void GraphicLock::AimLine(tw::Node& line, tw::Vec2 to) const {
    line.rect.localEulerAngles.z = GetAngle(to, StartingPoint);
    line.SetSize({line.Size().x, (to - StartingPoint).Length()});
}

void GraphicLock::Reach(int p_btnIndex) {
    if (p_btnIndex < 0 || static_cast<size_t>(p_btnIndex) >= items.size()) return;
    GraphicLock_Item* dot = items[static_cast<size_t>(p_btnIndex)].Get();
    // A reached dot is left out, so passing back over it changes neither the entry nor the line.
    if (!dot || dot->m_isActive || !baseLine) return;
    nowAnswer += std::to_string(p_btnIndex);
    dot->SetReached(true);
    const tw::Vec2 centre = dot->GetCenterPosition();
    if (isStart) {
        isStart = false;
        baseLine->SetActive(true);
        // The line may still have the length of an earlier drag; zero keeps that from showing
        // until Update aims it.
        baseLine->SetSize({baseLine->Size().x, 0});
    } else {
        // Must run before StartingPoint changes: the segment is aimed from the previous dot to
        // this centre.
        AddSegmentTo(centre);
    }
    StartingPoint = centre;
    baseLine->rect.anchoredPosition = centre;
}

void GraphicLock::AddSegmentTo(tw::Vec2 centre) {
    // The copy stays where the live line starts (the previous dot) and is
    // drawn behind the dots.
    tw::Node* segment = baseLine->Clone(pointGroup->Parent());
    segment->SetSiblingIndex(1);
    AimLine(*segment, centre);
    preLines.emplace_back(segment->GetComponent<GraphicLock_Line>());
}

tw::Routine GraphicLock::IE_CorrectAdditional() {
    ShowLockSolved(*this);
    if (auto* line = baseLine ? baseLine->GetComponent<GraphicLock_Line>() : nullptr) line->ShowCorrectEff();
    for (const tw::Ref<GraphicLock_Line>& segment : preLines)
        if (segment) segment->ShowCorrectEff();
    co_await tw::WaitSeconds{kFlashSeconds};
}

tw::Routine GraphicLock::IE_ErrorAdditional() {
    ShowLockWrong(*this);
    if (auto* line = baseLine ? baseLine->GetComponent<GraphicLock_Line>() : nullptr) line->ShowErrorEff();
    for (const tw::Ref<GraphicLock_Line>& segment : preLines)
        if (segment) segment->ShowErrorEff();
    // The reset waits until the flash has had its time, because it removes the segments that are
    // flashing.
    co_await tw::WaitSeconds{kFlashSeconds};
    ResetAttempt();
}

void GraphicLock::ResetAttempt() {
    for (const tw::Ref<GraphicLock_Item>& dot : items)
        if (dot) dot->SetReached(false);
    nowAnswer.clear();
    for (const tw::Ref<GraphicLock_Line>& segment : preLines)
        if (segment) segment->GetNode().Remove();
    preLines.clear();
    isStart = true;
    if (baseLine) baseLine->SetActive(false);
}
