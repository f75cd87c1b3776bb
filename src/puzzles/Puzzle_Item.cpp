#include "puzzles/Puzzle_Item.h"

#include "platform/core/node.h"
#include "puzzles/PuzzleSystem.h"
#include "puzzles/PuzzleSystemRules.h"

TW_REGISTER(Puzzle_Item, tw::Component) {
    type.Field("m_image", &Puzzle_Item::m_image);
    type.Field("emptyLook", &Puzzle_Item::emptyLook);
    type.Field("cellSize", &Puzzle_Item::cellSize);
    type.Field("m_value", &Puzzle_Item::m_value);
    type.Field("m_nowPosition", &Puzzle_Item::m_nowPosition);
    type.Method("OnItemClick", &Puzzle_Item::OnItemClick);
}

void Puzzle_Item::Init(PuzzleSystem* p_PuzzleSystem, int p_value, int p_sprite) {
    puzzle = p_PuzzleSystem;
    m_value = p_value;
    ShowPicture(p_sprite, false);
}

void Puzzle_Item::OnItemClick() {
    if (puzzle) puzzle->ChangeClickItemPosition(this);
}

void Puzzle_Item::ShowPicture(int p_sprite, bool whole) {
    using PuzzleSystemRules::kSide;
    const bool empty = p_sprite == PuzzleSystemRules::kEmptyValue && !whole;
    if (emptyLook) emptyLook->SetActive(empty);
    if (!m_image) return;
    m_image->SetActive(!empty);
    // Cell (row, column) lies (column - 1, 1 - row) cells from the picture's centre.
    const float dx = static_cast<float>(p_sprite % kSide - 1), dy = static_cast<float>(1 - p_sprite / kSide);
    m_image->rect.anchoredPosition = {-dx * cellSize, -dy * cellSize};
}
