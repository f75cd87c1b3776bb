// SixteenSquaresChange_Item: one numbered tile of the swap board
// (SixteenSquaresChange). It knows the place it stands on (`index`) and
// its fixed number, shown on its label; a tap tells the board its place.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class SixteenSquaresChange_Item : public tw::Component {
    TW_COMPONENT(SixteenSquaresChange_Item)
public:
    // --- template data ---
    tw::Ref<tw::Label> m_text;        // shows the number
    tw::Ref<tw::Node> selectionMark;  // shown while the tile is selected (may be unset)

    // --- state ---
    int index = 0;   // the place it stands on, 0 to 15
    int number = 0;  // fixed when it is made
    std::function<void(int)> ItemClickEvent;

    void Init(int p_index, int p_number, std::function<void(int)> p_callBack);
    // The tap: the board's callback with the tile's place.
    void M_OnClick();
    int GetIndex() const { return index; }
    void SetIndex(int p_index) { index = p_index; }
    int GetNumber() const { return number; }
    tw::Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(tw::Vec2 position);
    void SetSelected(bool selected);
};
