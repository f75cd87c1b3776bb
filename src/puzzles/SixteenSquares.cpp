#include "puzzles/SixteenSquares.h"

#include "platform/core/node.h"
#include "platform/ui/layout_group.h"
#include "puzzles/SixteenSquaresRules.h"
#include "puzzles/SixteenTiles.h"

TW_REGISTER(SixteenSquares, BoardPuzzle) {
    type.Field("itemPrefs", &SixteenSquares::itemPrefs);
    type.Field("itemParent", &SixteenSquares::itemParent);
    type.Field("itemList", &SixteenSquares::itemList);
    type.Method("OnItemChangeEvent", &SixteenSquares::OnItemChangeEvent);
}

namespace {

// Where a place's centre lies from the centre of the grid: four columns of
// the grid's cells, filled row by row from the top left, the grid centred
// in its container.
tw::Vec2 PlaceOffset(const tw::Node* grid, int place) {
    tw::Vec2 step{100, 100};
    if (const auto* layout = grid ? grid->GetComponent<tw::GridLayout>() : nullptr)
        step = layout->cellSize + layout->spacing;
    const float column = static_cast<float>(place % 4), row = static_cast<float>(place / 4);
    return {(column - 1.5f) * step.x, (1.5f - row) * step.y};
}

}  // namespace

void SixteenSquares::M_Init() {
    itemList = MakeSixteenTiles<SixteenSquares_Item>(itemPrefs, itemParent.Get(), "the rotation board has no tiles");
    for (size_t place = 0; place < itemList.size(); ++place) {
        const int index = static_cast<int>(place);
        itemList[place]->Init(index, SixteenSquaresRules::StartTurn(index), [this] { OnItemChangeEvent(); });
        itemList[place]->ShowPart(PlaceOffset(itemParent.Get(), index));
    }
}

void SixteenSquares::OnItemChangeEvent() {
    std::vector<int> turns;
    for (const auto& tile : itemList)
        if (tile) turns.push_back(tile->nowNumber);
    nowAnswer = SixteenSquaresRules::RotationAnswer(turns);
    JudgmentAnswer();
}
