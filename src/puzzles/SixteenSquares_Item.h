// SixteenSquares_Item: one tile of the rotation board (SixteenSquares). It
// shows its part of the board's picture and stands at one of four turns; a
// tap turns it a further quarter turn clockwise and tells the board, which
// judges.
//
// The tile template holds the whole picture (`picture`, the size of the
// board, centred on the tile) and cuts it to the tile (a Clip on the
// tile); ShowPart moves the picture so that the tile shows its own part.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class SixteenSquares_Item : public tw::Component {
    TW_COMPONENT(SixteenSquares_Item)
public:
    // --- template data ---
    tw::Ref<tw::Node> picture;  // the whole picture (may be unset)

    // --- state ---
    int itemIndex = 0;  // the tile's place, 0 to 15
    int nowNumber = 0;  // its turn, 0 to 3 quarter turns
    std::function<void()> ItemChangeEvent;

    // Places the tile's turn and its callback; turns it by p_number quarter turns.
    void Init(int p_itemIndex, int p_number, std::function<void()> p_callBack);
    // Shows the part of the picture whose centre lies `offset` from the
    // picture's centre (the tile's place on the board).
    void ShowPart(tw::Vec2 offset);
    // The tap: a further quarter turn, then the board's callback.
    void M_OnClick();
    // The turn as text, "0" to "3".
    std::string GetNumber() const;

private:
    void ShowTurn();
    tw::Routine IE_Settle();

    tw::RoutineHandle settling_;
};
