// GraphicsExchange: the exchange board (Password_Base: answers, replyAnswer,
// completeItem). Four picture pieces on a fixed board of eleven places
// joined by paths; the player taps a piece, then a free neighbouring place,
// and the piece moves there. After every move the board is judged: the
// entry is the places of the four pieces, in piece order, joined without a
// separator (the start, 0 1 9 10, reads "01910"). A move that opens
// nothing is simply wrong: the pieces stay and play goes on.
//
// Template: `positions`, the places 0 to 10, each a container with a button
// bound to OnClickeItem with its number; `moveTips`, a marker per place;
// `items`, the pieces; `selectMark` (optional) rings the chosen piece.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/GraphicsExchange_Item.h"
#include "events/Password_Base.h"
#include "platform/core/node.h"

class GraphicsExchange : public Password_Base {
    TW_COMPONENT(GraphicsExchange)
public:
    enum class StepType : int { One = 0, Two = 1 };  // choose a piece / choose its destination
    static constexpr int kPlaces = 11;
    static constexpr int kPieces = 4;
    // The board: the places joined to each place by a path, both ways.
    static const std::array<std::vector<int>, kPlaces>& Neighbours();
    // Where the pieces 0 to 3 stand when the panel opens.
    static constexpr std::array<int, kPieces> kStart = {0, 1, 9, 10};
    // The entry of pieces standing on these places.
    static std::string EntryOf(const std::array<int, kPieces>& places);

    // --- template data ---
    std::vector<tw::Ref<GraphicsExchange_Item>> items;  // the pieces, in piece order
    std::vector<tw::Ref<tw::Node>> positions;           // the places 0 to 10
    std::vector<tw::Ref<tw::Node>> moveTips;            // per place: the selected piece may move there
    tw::Ref<tw::Node> selectMark;                       // shown on the chosen piece's place
    // --- state ---
    StepType stepType = StepType::One;
    int selectItemIndex = 0;  // the place of the chosen piece

    // The button of place p_index.
    void OnClickeItem(int p_index);

protected:
    void M_Init() override;
    tw::Routine IE_CorrectAdditional() override;

private:
    // The first piece standing on the place, or null ("有問題" logged).
    GraphicsExchange_Item* PieceOn(int place) const;
    bool Occupied(int place) const;
    static bool Joined(int from, int to);
    void Choose(int place);
    void MoveChosenTo(int place);
    void ShowTips(int from);
    void HideTips();
    void ReadEntry();
    tw::Node* PlaceNode(int place) const;
};
