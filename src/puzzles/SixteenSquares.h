// SixteenSquares: the rotation board, an event over the level. Sixteen
// tiles of one picture stand in a four-by-four grid, turned 0, 1, 2, 3
// quarter turns by place (place mod 4); a tap turns a tile a further
// quarter turn and the board is judged at once: the sixteen turns as
// digits in place order (SixteenSquaresRules::RotationAnswer) against the
// answers. The start itself is never judged.
//
// The tiles are made from the tile template itemPrefs in the grid
// container itemParent each time the board opens, so every opening starts
// from the same turns; they are named after their places, "Tile0" to
// "Tile15".
#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "puzzles/BoardPuzzle.h"
#include "puzzles/SixteenSquares_Item.h"

class SixteenSquares : public BoardPuzzle {
    TW_COMPONENT(SixteenSquares)
public:
    // --- template data ---
    std::string itemPrefs;         // the tile template's resource path
    tw::Ref<tw::Node> itemParent;  // the grid the tiles stand in
    // --- the board ---
    std::vector<tw::Ref<SixteenSquares_Item>> itemList;  // in place order

    // A tile turned: judges the board.
    void OnItemChangeEvent();

protected:
    void M_Init() override;
};
