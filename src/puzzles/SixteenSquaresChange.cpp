/*
 * Runs a board on which two tapped tiles slide into each other's places. Each tile reports its
 * current place to OnItemClickEvent, which keeps the first tap as the selection and starts the
 * swap routine on the second. The routine holds systemType at ChangeItem while the tiles move,
 * then exchanges their places and has JudgeBoard build the entry. A tile's place lives in the tile
 * itself, so code that needs the tile on a place looks it up with TileOn instead of indexing
 * itemList.
 */
#include "puzzles/SixteenSquaresChange.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/layout_group.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/SixteenSquaresRules.h"
#include "puzzles/SixteenTiles.h"

TW_REGISTER(SixteenSquaresChange, BoardPuzzle) {
    type.Field("itemPref", &SixteenSquaresChange::itemPref);
    type.Field("itemParent", &SixteenSquaresChange::itemParent);
    type.Field("changeItemSpeed", &SixteenSquaresChange::changeItemSpeed);
    type.Field("itemList", &SixteenSquaresChange::itemList);
    type.Field("firstItem", &SixteenSquaresChange::firstItem);
    type.Field("firstItemIndex", &SixteenSquaresChange::firstItemIndex);
    type.Enum("systemType", &SixteenSquaresChange::systemType, {"Idle", "ChangeItem"});
    type.Method("OnItemClickEvent", &SixteenSquaresChange::OnItemClickEvent);
    type.Method("CloseGridLayoutGroup", &SixteenSquaresChange::CloseGridLayoutGroup);
}

namespace {
constexpr float kLongestSwapSeconds = 0.7f;
}  // namespace

void SixteenSquaresChange::M_Init() {
    // The tiles are named after their places, which are their numbers.
    itemList = MakeSixteenTiles<SixteenSquaresChange_Item>(itemPref, itemParent.Get(), "the swap board has no tiles");
    for (size_t place = 0; place < itemList.size(); ++place) {
        const int index = static_cast<int>(place);
        // Place and number start equal; swaps change only the place. The callback holds a bare
        // pointer to the board, so it must not be called once the board is gone.
        itemList[place]->Init(index, index, [this](int p_index) { OnItemClickEvent(p_index); });
    }
    Invoke("CloseGridLayoutGroup", 0.2f);
}

void SixteenSquaresChange::CloseGridLayoutGroup() {
    if (auto* grid = itemParent ? itemParent->GetComponent<tw::GridLayout>() : nullptr) grid->SetEnabled(false);
    // Set even when there is no grid layout, since taps are refused until it is true.
    gridClosed_ = true;
}

SixteenSquaresChange_Item* SixteenSquaresChange::TileOn(int place) const {
    for (const auto& tile : itemList)
        if (tile && tile->GetIndex() == place) return tile.Get();
    return nullptr;
}

void SixteenSquaresChange::OnItemClickEvent(int p_index) {
    if (!TakesInput()) return;
    // Until the grid lets go it places the tiles by their order among their
    // siblings, which a swap changes: a swap then would throw every tile
    // off its place.
    if (systemType != SystemType::Idle || !gridClosed_) {
        tw::Log::Info("不處理");
        return;
    }
    SixteenSquaresChange_Item* tapped = TileOn(p_index);
    if (firstItem) {
        firstItemIndex = p_index;
        firstItem = false;
        if (tapped) tapped->SetSelected(true);
        return;
    }
    // The mark goes off on any second tap, whether it starts a swap or repeats the selected place.
    if (SixteenSquaresChange_Item* selected = TileOn(firstItemIndex)) selected->SetSelected(false);
    firstItem = true;
    if (p_index != firstItemIndex) StartRoutine(IE_ChangeItemPosition(firstItemIndex, p_index));
}

tw::Routine SixteenSquaresChange::IE_ChangeItemPosition(int p_firstItemIndex, int p_secondItemIndex) {
    tw::Log::Info("交換 " + std::to_string(p_firstItemIndex) + " , " + std::to_string(p_secondItemIndex));
    systemType = SystemType::ChangeItem;
    // Held as Refs, not bare pointers, so that the test after each wait can notice a tile that has
    // gone.
    tw::Ref<SixteenSquaresChange_Item> first = TileOn(p_firstItemIndex), second = TileOn(p_secondItemIndex);
    if (!first || !second) {
        systemType = SystemType::Idle;
        co_return;
    }
    // Reordering the siblings leaves the positions alone only because the grid has already let go.
    first->GetNode().SetAsLastSibling();
    second->GetNode().SetAsLastSibling();
    const tw::Vec2 firstStart = first->GetAnchoredPosition(), secondStart = second->GetAnchoredPosition();
    // At speed 1000, tiles 300 units apart take 0.3 s; at the default speed of 1 they would take
    // 300 s, so the cap of 0.7 s applies.
    const float duration = std::min((secondStart - firstStart).Length() / changeItemSpeed, kLongestSwapSeconds);
    tw::Log::Info(BoardDirections::ShortNumber(duration));
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += tw::Time::DeltaTime();
        const float share = elapsed / duration;  // not clamped: the tiles land exactly below
        first->SetAnchoredPosition(firstStart + (secondStart - firstStart) * share);
        second->SetAnchoredPosition(secondStart + (firstStart - secondStart) * share);
        co_await tw::NextFrame{};
        if (!first || !second) co_return;
    }
    // The last step usually overshoots, so both tiles are set to the exact starting positions read
    // before the slide.
    first->SetAnchoredPosition(secondStart);
    second->SetAnchoredPosition(firstStart);
    // The places must be exchanged before JudgeBoard, which finds the tiles by them.
    first->SetIndex(p_secondItemIndex);
    second->SetIndex(p_firstItemIndex);
    systemType = SystemType::Idle;
    JudgeBoard();
}

void SixteenSquaresChange::JudgeBoard() {
    std::vector<int> numbers;
    // Goes by place because itemList keeps the order of making. After swapping places 0 and 1 of a
    // fresh board the numbers begin 1, 0, 2.
    for (int place = 0; place < static_cast<int>(itemList.size()); ++place)
        if (const SixteenSquaresChange_Item* tile = TileOn(place)) numbers.push_back(tile->GetNumber());
    nowAnswer = SixteenSquaresRules::SwapAnswer(numbers);
    JudgmentAnswer();
    tw::Log::Info("結果 : " + nowAnswer);
}
