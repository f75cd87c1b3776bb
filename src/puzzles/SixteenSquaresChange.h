// SixteenSquaresChange: the swap board, an event over the level. Sixteen
// tiles numbered 0 to 15 stand in a four-by-four grid in number order. The
// player taps one tile (it shows itself selected) and then another: the two
// slide into each other's places, and the board is judged: the number on
// each place in place order, joined by "," (SixteenSquaresRules::
// SwapAnswer), against the answers. Tapping the selected tile again lets
// it go. Taps while two tiles slide are refused ("不處理").
//
// The tiles are made from the tile template itemPref in the grid container
// itemParent each time the board opens, named after their numbers ("Tile0"
// to "Tile15"); 0.2 s later the grid lets go of them (CloseGridLayoutGroup),
// so that they can be moved one by one. A tap before then is refused too:
// until it lets go, the grid places the tiles by their order among their
// siblings, which a swap changes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "puzzles/BoardPuzzle.h"
#include "puzzles/SixteenSquaresChange_Item.h"

class SixteenSquaresChange : public BoardPuzzle {
    TW_COMPONENT(SixteenSquaresChange)
public:
    enum class SystemType : int { Idle, ChangeItem };

    // --- template data ---
    std::string itemPref;          // the tile template's resource path
    tw::Ref<tw::Node> itemParent;  // the grid the tiles stand in
    float changeItemSpeed = 1;     // layout units a second; a swap takes at most 0.7 s

    // --- the board ---
    std::vector<tw::Ref<SixteenSquaresChange_Item>> itemList;  // in the order made; never reordered
    bool firstItem = true;                                     // no tile is selected
    int firstItemIndex = 0;                                    // the selected tile's place
    SystemType systemType = SystemType::Idle;

    // A tap on the tile standing on place p_index.
    void OnItemClickEvent(int p_index);
    // Routine: the tiles on the two places trade places, then the board is judged.
    tw::Routine IE_ChangeItemPosition(int p_firstItemIndex, int p_secondItemIndex);
    // The grid lets go of the tiles.
    void CloseGridLayoutGroup();

protected:
    void M_Init() override;

private:
    SixteenSquaresChange_Item* TileOn(int place) const;
    void JudgeBoard();

    bool gridClosed_ = false;
};
