// Puzzle_Item: one tile of the sliding picture (PuzzleSystem). Its value
// is the cell it belongs on, its position the cell it stands on now; a tap
// asks the board to slide it. The board gives it its picture: one of the
// board's nine pictures, moved into the tile's picture holder (`m_image`).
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
    tw::Ref<tw::Node> m_image;  // the picture holder, the tile's size

    // --- state ---
    int m_value = 0;
    int m_nowPosition = 0;
    tw::Ref<PuzzleSystem> puzzle;

    void Init(PuzzleSystem* p_PuzzleSystem, int p_value, tw::Node* p_sprite);
    int GetValue() const { return m_value; }
    int GetPosition() const { return m_nowPosition; }
    void SetPosition(int p_position) { m_nowPosition = p_position; }
    // The tap.
    void OnItemClick();
    // Shows `p_sprite` (moved into the holder, centred) instead of the
    // picture it showed; nothing for null.
    void SetPicture(tw::Node* p_sprite);

private:
    tw::Ref<tw::Node> picture_;
};
