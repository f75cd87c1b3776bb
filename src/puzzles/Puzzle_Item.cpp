/*
 * Keeps one tile's value, cell and picture, and passes its tap to the board, which decides whether
 * it slides.
 */
#include "puzzles/Puzzle_Item.h"

#include "platform/core/node.h"
#include "puzzles/PuzzleSystem.h"

TW_REGISTER(Puzzle_Item, tw::Component) {
    type.Field("m_image", &Puzzle_Item::m_image);
    type.Field("m_value", &Puzzle_Item::m_value);
    type.Field("m_nowPosition", &Puzzle_Item::m_nowPosition);
    type.Method("OnItemClick", &Puzzle_Item::OnItemClick);
}

void Puzzle_Item::Init(PuzzleSystem* p_PuzzleSystem, int p_value, tw::Node* p_sprite) {
    puzzle = p_PuzzleSystem;
    m_value = p_value;
    SetPicture(p_sprite);
}

void Puzzle_Item::OnItemClick() {
    // Before Init has set the board, a tap does nothing.
    if (puzzle) puzzle->ChangeClickItemPosition(this);
}

void Puzzle_Item::SetPicture(tw::Node* p_sprite) {
    if (!p_sprite) return;
    // The old picture is only hidden and keeps its parent; giving the same picture again skips
    // this.
    if (picture_ && picture_.Get() != p_sprite) picture_->SetActive(false);
    // Without m_image the picture hangs on the tile's own node.
    p_sprite->SetParent(m_image ? m_image.Get() : &GetNode(), false);
    p_sprite->rect.anchoredPosition = {0, 0};
    p_sprite->SetActive(true);
    picture_ = p_sprite;
}
