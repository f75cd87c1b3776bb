// GraphicLock2x2: the four turning tiles (Password_Base: answers,
// replyAnswer, completeItem). Four tiles in a two-by-two square, each shown
// at a quarter-turn angle; each of four buttons turns three of them by a
// quarter turn. The entry is the four tiles' angles in quarter turns, tile
// order ("2032" when the panel opens). Tiles whose card is not yet in the
// device show black, and the lock judges only once all three cards are in:
// the level variable "DeviceStatus" holds them as flag bits (1, 2, 4 for
// tiles 1, 2, 3; 7 for all), read when the panel opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/Password_Base.h"
#include "platform/core/node.h"

class GraphicLock2x2 : public Password_Base {
    TW_COMPONENT(GraphicLock2x2)
public:
    static constexpr int kTiles = 4;
    // Which tiles each button turns, one character per tile ("1" = turns).
    static constexpr std::array<const char*, 4> OpenrationStrs = {"1110", "1101", "1011", "0111"};
    static constexpr const char* kStartAngles = "2032";
    static constexpr int kAllCards = 7;

    // --- template data ---
    std::vector<tw::Ref<tw::Node>> textureRectTransfors;  // the tiles, 0 to 3
    // --- state ---
    int cardCount = 0;  // the flags of "DeviceStatus" when the panel opened

    // A turn button, 0 to 3.
    void OnChangeAnswer(int p_index);

protected:
    void M_Init() override;
    tw::Routine IE_CorrectAdditional() override;

private:
    void TurnTiles();
    // A tile whose card is missing: no picture, black, nothing drawn on it.
    static void Blank(tw::Node& tile);
};
