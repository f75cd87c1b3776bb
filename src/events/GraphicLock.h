// GraphicLock: the drawn pattern (Password_Base: answers, replyAnswer,
// completeItem). The player presses a dot and drags through further dots;
// a line follows the finger from the last dot reached and a fixed segment
// stays between every two dots in turn. Releasing judges the dots' numbers
// joined in drawing order ("0367852"); a dot already in the line is not
// added again. A press and release anywhere on the panel judges too (the
// entry is then ""). A wrong pattern flashes, and half a second later the
// attempt starts over.
//
// Template: the dots (each with a GraphicLock_Item and a hit target) under
// pointGroup, numbered in tree order from 0; pointGroup lies on the live
// line's parent with the same centre, so a dot's layout position is where
// the line starts from it; baseLine carries a GraphicLock_Line and pivots
// on one end (0.5, 0), pointing up at 0 degrees.
//
// One finger draws: the first pointer to press a dot (or the panel) draws
// until it is released; other fingers meanwhile reach nothing. The finger's
// canvas position is mapped into the live line's parent through the inverse
// of that object's screen transform, so the line ends under the finger
// whatever the panel's scale and place and the window's size.
#pragma once

#include <string>
#include <vector>

#include "events/GraphicLock_Item.h"
#include "events/GraphicLock_Line.h"
#include "events/Password_Base.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

class GraphicLock : public Password_Base {
    TW_COMPONENT(GraphicLock)
public:
    // --- template data ---
    tw::Ref<tw::Node> pointGroup;  // holds the dots
    tw::Ref<tw::Node> baseLine;    // the live line
    // --- state ---
    std::vector<tw::Ref<GraphicLock_Item>> items;     // the dots; a dot's number is its place here
    tw::Vec2 StartingPoint{-50, -50};                 // where the live line starts: the last dot reached
    std::vector<tw::Ref<GraphicLock_Line>> preLines;  // the fixed segments, oldest first
    tw::Vec2 mouseVector2;                            // the finger, in the live line's layout units
    bool Drawing = false;                             // pressed and not yet released
    bool isStart = true;                              // no dot reached in this attempt

    // Bound to each dot's pointer trigger with its number.
    void M_OnPointDown(int p_btnIndex);
    void M_OnPointEnter(int p_btnIndex);

    // The angle (degrees) that turns a line pointing up from b towards a:
    // a straight above b gives 0, below 180, left 90, right -90.
    static float GetAngle(tw::Vec2 a, tw::Vec2 b);
    // A canvas point in the live line's layout units.
    tw::Vec2 PointerInLayout(tw::Vec2 canvasPoint) const;

    // A press on the panel outside the dots begins an attempt too.
    void OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) override;

protected:
    void M_Init() override;
    void Update() override;
    tw::Routine IE_CorrectAdditional() override;
    tw::Routine IE_ErrorAdditional() override;

private:
    void BindDot(GraphicLock_Item& dot, int number);
    void BeginDrawing(int pointer);
    void Reach(int p_btnIndex);
    void AddSegmentTo(tw::Vec2 centre);
    // Points the live line from StartingPoint at `to` and stretches it there.
    void AimLine(tw::Node& line, tw::Vec2 to) const;
    void ResetAttempt();
    int PointerOf(int p_btnIndex) const;

    int drawingPointer_ = -1;  // the finger drawing, -1 while none is
};
