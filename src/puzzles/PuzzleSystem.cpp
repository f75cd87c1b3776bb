/*
 * Runs the sliding board in the scene. Taps and arrow keys both end in ChangeClickItemPosition,
 * which swaps a tile with emptyItem in the grid's order and in their stored positions. CheckAnswer
 * then builds a Layout from those positions and starts IE_Correct when it is whole. IE_Correct
 * sets isLock and OnClose sets isClose; either flag stops further input through TakesInput.
 */
#include "puzzles/PuzzleSystem.h"

#include <algorithm>
#include <optional>

#include "engine/GameSystem.h"
#include "events/LockPanel.h"
#include "events/LockTweens.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/layout_group.h"
#include "puzzles/BoardDirections.h"

TW_REGISTER(PuzzleSystem, EventBase) {
    type.Field("itemSprites", &PuzzleSystem::itemSprites);
    type.Field("completeSprite", &PuzzleSystem::completeSprite);
    type.Field("puzzle_Items", &PuzzleSystem::puzzle_Items);
    type.Field("completeItem", &PuzzleSystem::completeItem);
    type.Field("gridLayoutGroup", &PuzzleSystem::gridLayoutGroup);
    type.Field("solvedTerm", &PuzzleSystem::solvedTerm);
    type.Field("isLock", &PuzzleSystem::isLock);
    type.Field("isClose", &PuzzleSystem::isClose);
    type.Method("OnClose", &PuzzleSystem::OnClose);
}

void PuzzleSystem::M_Init(bool) {
    // With no completeItem named, the box never counts as already done here.
    if (!completeItem.empty() && gameSystem->HasItem(completeItem)) {
        gameSystem->ChangeResultText("Game_IsOpened");
        GetNode().Remove();
        return;
    }
    uTweenScales = FetchPanelScaleTweens(*this);
    RestartTween(TweenAt(uTweenScales, 0));
    if (gameSystem->GetEventData(kPiecesIn) != "true") {
        gameSystem->ChangeResultText("1_5_I_Open_IronBox_DontHavePuzzle");
        GetNode().Remove();
        return;
    }
    // The index gives both value and picture, so the order of puzzle_Items defines the solution. A
    // tile beyond the end of itemSprites gets null, which SetPicture ignores.
    for (size_t i = 0; i < puzzle_Items.size(); ++i)
        if (puzzle_Items[i])
            puzzle_Items[i]->Init(this, static_cast<int>(i), i < itemSprites.size() ? itemSprites[i].Get() : nullptr);
    SetAllItemPosition();
    // A board without its nine tiles has no gap, so nothing on it slides.
    if (puzzle_Items.size() == PuzzleSystemRules::kCellCount)
        emptyItem = puzzle_Items[PuzzleSystemRules::kEmptyValue];
    else
        LogError("puzzle_Items: " + std::to_string(puzzle_Items.size()) + " tiles; the board needs " +
                 std::to_string(PuzzleSystemRules::kCellCount));
}

void PuzzleSystem::SetAllItemPosition() {
    if (!gridLayoutGroup) return;
    // The child index becomes the cell number, and children without a Puzzle_Item are counted too:
    // one standing first would put the first tile on cell 1.
    for (size_t k = 0; k < gridLayoutGroup->ChildCount(); ++k)
        if (auto* tile = gridLayoutGroup->Child(k)->GetComponent<Puzzle_Item>())
            tile->SetPosition(static_cast<int>(k));
}

// The -1 for a missing gap makes CanChange refuse each tile and CellForArrow find none.
int PuzzleSystem::GetEmptyItemPosition() const { return emptyItem ? emptyItem->GetPosition() : -1; }

bool PuzzleSystem::CanChange(int p_itemPosition) const {
    const int empty = GetEmptyItemPosition();
    return empty >= 0 && PuzzleSystemRules::CanChange(p_itemPosition, empty);
}

void PuzzleSystem::ChangeClickItemPosition(Puzzle_Item* p_Puzzle_Item) {
    if (!TakesInput() || !p_Puzzle_Item) return;
    // The sound comes before the neighbour test, so a tap on a tile that cannot move is heard too.
    Audio::EffectPlay(SoundEffect::AnswerUp, false);
    const int from = p_Puzzle_Item->GetPosition();
    // Passing this test also proves that emptyItem is set, which the unchecked uses below depend
    // on.
    if (!CanChange(from)) return;
    const int to = GetEmptyItemPosition();
    auto* grid = gridLayoutGroup ? gridLayoutGroup->GetComponent<tw::GridLayout>() : nullptr;
    // The layout stays off while the sibling order is half swapped.
    if (grid) grid->SetEnabled(false);
    // The later place first, so that moving it does not shift the earlier one.
    Puzzle_Item* first = from < to ? p_Puzzle_Item : emptyItem.Get();
    Puzzle_Item* second = from < to ? emptyItem.Get() : p_Puzzle_Item;
    const int low = std::min(from, to), high = std::max(from, to);
    // With the tile on 7 and the gap on 4, the gap moves to 7, which shifts the tile to 6; the
    // tile then moves to 4, and the two between are back on 5 and 6.
    first->GetNode().SetSiblingIndex(high);
    second->GetNode().SetSiblingIndex(low);
    // The stored positions must match the new sibling order, because CurrentLayout, TileOn and
    // GetEmptyItemPosition read them and not the grid.
    p_Puzzle_Item->SetPosition(to);
    emptyItem->SetPosition(from);
    if (grid) grid->SetEnabled(true);
    CheckAnswer();
}

// Runs after a slide, not on opening, so a template that starts whole is not solved until a slide
// makes it whole again.
void PuzzleSystem::CheckAnswer() {
    if (!PuzzleSystemRules::IsWhole(CurrentLayout())) return;
    tw::Log::Info("完成");
    StartRoutine(IE_Correct());
}

PuzzleSystemRules::Layout PuzzleSystem::CurrentLayout() const {
    PuzzleSystemRules::Layout layout{};
    // No cell has the number -1, so a cell without a tile keeps IsWhole false.
    layout.fill(-1);
    for (const tw::Ref<Puzzle_Item>& tile : puzzle_Items)
        if (tile && tile->GetPosition() >= 0 && tile->GetPosition() < PuzzleSystemRules::kCellCount)
            layout[static_cast<size_t>(tile->GetPosition())] = tile->GetValue();
    return layout;
}

Puzzle_Item* PuzzleSystem::TileOn(int cell) const {
    for (const tw::Ref<Puzzle_Item>& tile : puzzle_Items)
        if (tile && tile->GetPosition() == cell) return tile.Get();
    return nullptr;
}

void PuzzleSystem::Update() {
    if (!TakesInput()) return;
    // With the gap on cell 4, the up arrow (0, 1) gives cell 7, and the tile there takes the same
    // path as a tap. At the board's edge the cell is -1 and no tile matches.
    if (std::optional<tw::Vec2> arrow = BoardDirections::PressedArrow()) {
        const int cell = PuzzleSystemRules::CellForArrow(GetEmptyItemPosition(), static_cast<int>(arrow->x),
                                                         static_cast<int>(arrow->y));
        if (Puzzle_Item* tile = TileOn(cell)) ChangeClickItemPosition(tile);
    }
}

tw::Routine PuzzleSystem::IE_Correct() {
    isLock = true;
    if (emptyItem) emptyItem->SetPicture(completeSprite.Get());
    if (auto* frame = GetNode().GetComponent<LockPanel>()) frame->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    // The whole picture stays in sight for the pause before the box closes.
    co_await tw::WaitSeconds{kCorrectPauseSeconds};
    RestartTween(TweenAt(uTweenScales, 1));
    // The wait lasts as long as the closing tween, so the board is not removed halfway through it.
    co_await tw::WaitSeconds{TweenSeconds(TweenAt(uTweenScales, 1))};
    gameSystem->ReplyTheAnswer(kReply);
    GetNode().Remove();
}

// Once solved the box closes itself after its reply: a close now would
// remove it before the reply goes out.
void PuzzleSystem::OnClose() {
    // A second press would restart the tween and start another removal.
    if (isClose || isLock) return;
    isClose = true;
    StartRoutine(IE_OnClose());
}

tw::Routine PuzzleSystem::IE_OnClose() {
    RestartTween(TweenAt(uTweenScales, 1));
    co_await tw::WaitSeconds{TweenSeconds(TweenAt(uTweenScales, 1))};
    GetNode().Remove();
}
