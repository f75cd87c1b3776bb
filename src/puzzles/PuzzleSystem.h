// PuzzleSystem: the sliding picture inside the iron box of the chapel
// level, an event over the level. A three-by-three frame holds eight
// picture tiles and one empty cell; a tap on a tile next to the empty cell
// (or, on a desktop, an arrow key, which slides the tile on the far side
// of the empty cell the arrow's way) slides it in. When every tile stands
// on its own cell the picture is whole and the box opens: the level
// receives the reply "I_Complete_IronBox".
//
//   M_Init -> holds completeItem: "Game_IsOpened", removed
//          -> "PuzzlePutInIronBox" is "true": opening tween; tile i gets
//             value i and picture i, positions by grid order
//          -> otherwise "1_5_I_Open_IronBox_DontHavePuzzle", removed
//   ChangeClickItemPosition(tile) -> ignored once solved or closing; else
//             AnswerUp; a tile next to the empty cell swaps with it in the
//             grid; the whole picture logs "完成" and starts IE_Correct
//   IE_Correct -> locked; the empty cell shows completeSprite, the frame its
//             amber; Answer_Correct; 0.5 s; the closing tween's run;
//             reply; removed
//   OnClose -> first press only, and never once solved: closing tween,
//             removed after its run
//
// Nothing is kept between openings: each starts from the template's
// layout (the order of the tiles in the grid). Solved, the box closes
// itself after its reply, so the close button then does nothing: a press
// during IE_Correct would remove the box before the reply is sent.
//
// Built on the lock frame (LockPanel on the same object): the frame's
// line turns amber with solvedTerm when the picture is whole.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "puzzles/PuzzleSystemRules.h"
#include "puzzles/Puzzle_Item.h"

namespace tw {
class Node;
}

class PuzzleSystem : public EventBase {
    TW_COMPONENT(PuzzleSystem)
public:
    static constexpr const char* kPiecesIn = "PuzzlePutInIronBox";
    static constexpr const char* kReply = "I_Complete_IronBox";
    static constexpr float kCorrectPauseSeconds = 0.5f;

    // --- template data ---
    std::vector<tw::Ref<tw::Node>> itemSprites;      // the picture of each value; 8 is the empty cell's
    tw::Ref<tw::Node> completeSprite;                // the empty cell's part of the picture, shown once whole
    std::vector<tw::Ref<Puzzle_Item>> puzzle_Items;  // in value order: entry i gets value i
    std::string completeItem;                        // the card that marks the box as done
    tw::Ref<tw::Node> gridLayoutGroup;               // the grid the tiles stand in, by order
    std::string solvedTerm = "Lock_Solved";          // the frame's line once whole
    // --- the board ---
    tw::Ref<Puzzle_Item> emptyItem;
    std::vector<tw::Ref<UTweenScale>> uTweenScales;  // [0] opens, [1] closes
    bool isLock = false;
    bool isClose = false;

    void ChangeClickItemPosition(Puzzle_Item* p_Puzzle_Item);
    bool CanChange(int p_itemPosition) const;
    void CheckAnswer();
    void SetAllItemPosition();
    int GetEmptyItemPosition() const;
    void OnClose();
    // The values cell by cell, as the board stands now.
    PuzzleSystemRules::Layout CurrentLayout() const;
    // The tile on `cell`, or null.
    Puzzle_Item* TileOn(int cell) const;
    // Whether taps and keys still count.
    bool TakesInput() const { return gameSystem && !isLock && !isClose; }

protected:
    void M_Init(bool isLoadGame) override;
    void Update() override;
    tw::Routine IE_Correct();
    tw::Routine IE_OnClose();
};
