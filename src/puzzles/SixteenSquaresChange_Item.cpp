/*
 * Holds one swap tile's place, number and selection mark, and passes taps on. Init sets the place
 * and number and stores the board's callback; the board later moves the tile and updates its place
 * through the setters.
 */
#include "puzzles/SixteenSquaresChange_Item.h"

#include <string>

#include "platform/core/node.h"

TW_REGISTER(SixteenSquaresChange_Item, tw::Component) {
    type.Field("m_text", &SixteenSquaresChange_Item::m_text);
    type.Field("selectionMark", &SixteenSquaresChange_Item::selectionMark);
    type.Field("index", &SixteenSquaresChange_Item::index);
    type.Field("number", &SixteenSquaresChange_Item::number);
    type.Method("M_OnClick", &SixteenSquaresChange_Item::M_OnClick);
}

void SixteenSquaresChange_Item::Init(int p_index, int p_number, std::function<void(int)> p_callBack) {
    index = p_index;
    number = p_number;
    ItemClickEvent = std::move(p_callBack);
    if (m_text) m_text->text = std::to_string(number);
    // The template may have been saved with the mark showing, so a new tile starts unselected.
    SetSelected(false);
}

void SixteenSquaresChange_Item::M_OnClick() {
    // Sends the place as it is now, not the number, so a tile that has been swapped reports where
    // it stands.
    if (ItemClickEvent) ItemClickEvent(index);
}

tw::Vec2 SixteenSquaresChange_Item::GetAnchoredPosition() const { return GetNode().rect.anchoredPosition; }

void SixteenSquaresChange_Item::SetAnchoredPosition(tw::Vec2 position) { GetNode().rect.anchoredPosition = position; }

void SixteenSquaresChange_Item::SetSelected(bool selected) {
    if (selectionMark) selectionMark->SetActive(selected);
}
