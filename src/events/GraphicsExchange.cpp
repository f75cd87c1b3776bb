/*
 * Moves pieces between joined places on a fixed board with two taps, the first choosing a piece
 * and the second its destination. OnClickeItem switches between the two by stepType, and
 * selectItemIndex keeps the chosen place, not the piece's number. The pieces' own indices are the
 * state of the board: occupancy, tips and the entry are worked out from them, so ReadEntry must
 * follow a move before it is judged.
 */
#include "events/GraphicsExchange.h"

#include <algorithm>

#include "events/LockSteps.h"
#include "platform/core/log.h"

TW_REGISTER(GraphicsExchange, Password_Base) {
    type.Field("items", &GraphicsExchange::items);
    type.Field("positions", &GraphicsExchange::positions);
    type.Field("moveTips", &GraphicsExchange::moveTips);
    type.Field("selectMark", &GraphicsExchange::selectMark);
    type.Enum("stepType", &GraphicsExchange::stepType, {"One", "Two"});
    type.Field("selectItemIndex", &GraphicsExchange::selectItemIndex);
    type.Method("OnClickeItem", &GraphicsExchange::OnClickeItem);
}

// Links are listed from both ends: place 3 names 5, and place 5 names 3. A link entered on one
// side only would let pieces go one way but not back.
const std::array<std::vector<int>, GraphicsExchange::kPlaces>& GraphicsExchange::Neighbours() {
    static const std::array<std::vector<int>, kPlaces> board = {{
        {2}, {4}, {0, 3}, {2, 4, 5}, {1, 3}, {3, 7}, {7, 9}, {5, 6, 8}, {7, 10}, {6}, {8},
    }};
    return board;
}

// The numbers are joined without a separator, and place 10 takes two characters: places 1, 10, 3
// give "1103".
std::string GraphicsExchange::EntryOf(const std::array<int, kPieces>& places) {
    std::string entry;
    for (int place : places) entry += std::to_string(place);
    return entry;
}

tw::Node* GraphicsExchange::PlaceNode(int place) const {
    return place >= 0 && static_cast<size_t>(place) < positions.size() ? positions[static_cast<size_t>(place)].Get()
                                                                         : nullptr;
}

void GraphicsExchange::M_Init() {
    stepType = StepType::One;
    for (size_t piece = 0; piece < items.size() && piece < kStart.size(); ++piece)
        if (items[piece]) items[piece]->ChangePositionIndex(kStart[piece], PlaceNode(kStart[piece]));
    HideTips();
    ReadEntry();
}

bool GraphicsExchange::Occupied(int place) const {
    return std::any_of(items.begin(), items.end(), [&](const auto& piece) { return piece && piece->GetIndex() == place; });
}

GraphicsExchange_Item* GraphicsExchange::PieceOn(int place) const {
    for (const tw::Ref<GraphicsExchange_Item>& piece : items)
        if (piece && piece->GetIndex() == place) return piece.Get();
    tw::Log::Error("有問題");
    return nullptr;
}

// Only from needs a range check, as an unknown to is simply not found. No place lists itself, so a
// place is not joined to itself.
bool GraphicsExchange::Joined(int from, int to) {
    if (from < 0 || from >= kPlaces) return false;
    const std::vector<int>& next = Neighbours()[static_cast<size_t>(from)];
    return std::find(next.begin(), next.end(), to) != next.end();
}

void GraphicsExchange::OnClickeItem(int p_index) {
    if (!TakesInput()) return;
    if (stepType == StepType::One) {
        if (Occupied(p_index)) Choose(p_index);
        return;
    }
    // The second tap ends the choice whatever its outcome, so after a refused move the player must
    // choose a piece again.
    stepType = StepType::One;
    HideTips();
    // With the piece on 3 chosen, an empty 5 accepts it, while 7 is refused because 3 joins only
    // 2, 4 and 5.
    if (!Joined(selectItemIndex, p_index) || Occupied(p_index)) {
        tw::Log::Info("顯示不能移動");
        // Tapping the chosen piece again only drops the choice.
        if (p_index != selectItemIndex) ShowLockWrong(*this);
        return;
    }
    MoveChosenTo(p_index);
}

void GraphicsExchange::Choose(int place) {
    stepType = StepType::Two;
    selectItemIndex = place;
    ShowTips(place);
    ShowLockHint(*this);
}

void GraphicsExchange::MoveChosenTo(int place) {
    if (GraphicsExchange_Item* piece = PieceOn(selectItemIndex)) piece->ChangePositionIndex(place, PlaceNode(place));
    ReadEntry();
    JudgmentAnswer();
}

void GraphicsExchange::ReadEntry() {
    nowAnswer.clear();
    // The order is that of the pieces, not of the places, so the entry tells which piece stands
    // where.
    for (const tw::Ref<GraphicsExchange_Item>& piece : items)
        if (piece) nowAnswer += std::to_string(piece->GetIndex());
}

void GraphicsExchange::ShowTips(int from) {
    for (size_t place = 0; place < moveTips.size(); ++place)
        if (moveTips[place])
            moveTips[place]->SetActive(Joined(from, static_cast<int>(place)) && !Occupied(static_cast<int>(place)));
    if (selectMark && PlaceNode(from)) {
        selectMark->SetParent(PlaceNode(from), false);
        selectMark->SetAsFirstSibling();
        selectMark->SetActive(true);
    }
}

void GraphicsExchange::HideTips() {
    for (const tw::Ref<tw::Node>& tip : moveTips)
        if (tip) tip->SetActive(false);
    if (selectMark) selectMark->SetActive(false);
}

tw::Routine GraphicsExchange::IE_CorrectAdditional() {
    ShowLockSolved(*this);
    co_await tw::WaitSeconds{0.5f};
}
