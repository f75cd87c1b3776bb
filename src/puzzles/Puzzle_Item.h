// Puzzle_Item: one tile of the sliding picture (PuzzleSystem). Its value
// is the cell it belongs on, its position the cell it stands on now; a tap
// asks the board to slide it.
//
// The tile template holds the whole picture (`m_image`, the size of the
// board, centred on the tile) and cuts it to the tile (a Clip on the
// tile); showing picture i moves the picture so that the tile shows the
// part of cell i. The empty cell's tile (value 8) hides its picture
// (`emptyLook` shows instead) until the picture is whole.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class PuzzleSystem;

namespace tw {
class Node;
}

class Puzzle_Item : public tw::Component {
    TW_COMPONENT(Puzzle_Item)
public:
    // --- template data ---
    tw::Ref<tw::Node> m_image;    // the whole picture (may be unset)
    tw::Ref<tw::Node> emptyLook;  // what the empty cell shows (may be unset)
    float cellSize = 160;         // the distance between two cells' centres

    // --- state ---
    int m_value = 0;
    int m_nowPosition = 0;
    tw::Ref<PuzzleSystem> puzzle;

    void Init(PuzzleSystem* p_PuzzleSystem, int p_value, int p_sprite);
    int GetValue() const { return m_value; }
    int GetPosition() const { return m_nowPosition; }
    void SetPosition(int p_position) { m_nowPosition = p_position; }
    // The tap.
    void OnItemClick();
    // Shows the part of the picture of cell `p_sprite`; the empty cell's
    // value shows the empty look unless `whole`.
    void ShowPicture(int p_sprite, bool whole);
};
