/*
 * Keeps four tile angles as the characters '0' to '3' in nowAnswer and turns the tiles to match.
 * M_Init reads the card flags once, blacks out the tiles without a card and sets the starting
 * angles. A button press then changes nowAnswer first, and TurnTiles derives the rotations from
 * it, so the entry and the picture agree.
 */
#include "events/GraphicLock2x2.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "events/LockSteps.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

TW_REGISTER(GraphicLock2x2, Password_Base) {
    type.Field("textureRectTransfors", &GraphicLock2x2::textureRectTransfors);
    type.Field("cardCount", &GraphicLock2x2::cardCount);
    type.Method("OnChangeAnswer", &GraphicLock2x2::OnChangeAnswer);
}

namespace {
const char* const kDeviceStatus = "DeviceStatus";
constexpr float kQuarterTurn = 90;
}  // namespace

void GraphicLock2x2::M_Init() {
    const int flags = ReadDecimalVariable(*this, kDeviceStatus, gameSystem->GetEventData(kDeviceStatus));
    cardCount = flags;
    // Tile 0 has no card: it always shows.
    for (int tile = 1; tile < kTiles; ++tile) {
        // Tile 1 uses bit 1, tile 2 bit 2 and tile 3 bit 4; flags of 5 therefore blank only tile
        // 2.
        const int bit = 1 << (tile - 1);
        if ((flags & bit) == 0 && static_cast<size_t>(tile) < textureRectTransfors.size() && textureRectTransfors[tile])
            Blank(*textureRectTransfors[static_cast<size_t>(tile)]);
    }
    nowAnswer = kStartAngles;
    TurnTiles();
}

void GraphicLock2x2::Blank(tw::Node& tile) {
    if (auto* image = tile.GetComponent<tw::Image>()) {
        image->picture.clear();
        image->color = {0, 0, 0, 1};
    }
    for (size_t i = 0; i < tile.ChildCount(); ++i) tile.Child(i)->SetActive(false);
}

void GraphicLock2x2::TurnTiles() {
    for (size_t i = 0; i < textureRectTransfors.size() && i < nowAnswer.size(); ++i)
        if (textureRectTransfors[i])
            textureRectTransfors[i]->rect.localEulerAngles.z = static_cast<float>(nowAnswer[i] - '0') * kQuarterTurn;
}

void GraphicLock2x2::OnChangeAnswer(int p_index) {
    if (!TakesInput()) return;
    tw::Log::Info("Call" + std::to_string(p_index));
    if (p_index < 0 || p_index >= static_cast<int>(OpenrationStrs.size())) {
        LogError("there is no turn button " + std::to_string(p_index) + "; the press does nothing");
        return;
    }
    const std::string turns = OpenrationStrs[static_cast<size_t>(p_index)];
    for (size_t i = 0; i < nowAnswer.size() && i < turns.size(); ++i) {
        int angle = (nowAnswer[i] - '0') + (turns[i] - '0');
        // Four quarter turns are a full circle: "2032" with "1110" becomes "3102", the third tile
        // going from 3 to 0.
        if (angle > 3) angle = 0;
        nowAnswer[i] = static_cast<char>('0' + angle);
    }
    TurnTiles();
    // The flags must equal 7 exactly; with 3, the tiles still turn but nothing is judged.
    if (cardCount == kAllCards) JudgmentAnswer();
}

tw::Routine GraphicLock2x2::IE_CorrectAdditional() {
    ShowLockSolved(*this);  // with the correct sound
    co_await tw::WaitSeconds{0.5f};
}
