/*
 * Keeps one rotation tile's turn, draws it and reports changes. A tap raises nowNumber, shows the
 * new angle, restarts the short settling effect and then calls the board back, which reads
 * nowNumber from its tiles.
 */
#include "puzzles/SixteenSquares_Item.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "puzzles/BoardPuzzle.h"
#include "puzzles/SixteenSquaresRules.h"

TW_REGISTER(SixteenSquares_Item, tw::Component) {
    type.Field("picture", &SixteenSquares_Item::picture);
    type.Field("itemIndex", &SixteenSquares_Item::itemIndex);
    type.Field("nowNumber", &SixteenSquares_Item::nowNumber);
    type.Method("M_OnClick", &SixteenSquares_Item::M_OnClick);
}

void SixteenSquares_Item::Init(int p_itemIndex, int p_number, std::function<void()> p_callBack) {
    itemIndex = p_itemIndex;
    nowNumber = p_number;
    ItemChangeEvent = std::move(p_callBack);
    ShowTurn();
}

void SixteenSquares_Item::ShowPart(tw::Vec2 offset) {
    // The picture moves the opposite way: for a part at (-150, 150) it shifts by (150, -150),
    // bringing that part to the tile's centre.
    if (picture) picture->rect.anchoredPosition = offset * -1;
}

void SixteenSquares_Item::ShowTurn() { GetNode().rect.localEulerAngles.z = -90.f * static_cast<float>(nowNumber); }

void SixteenSquares_Item::M_OnClick() {
    if (!BoardPuzzle::TakesInputAt(GetNode())) return;
    tw::Log::Info("點擊物品 " + std::to_string(itemIndex));
    if (++nowNumber >= SixteenSquaresRules::kTurns) nowNumber = 0;
    ShowTurn();
    // Stops an earlier settling first, so that two routines never write the scale at once.
    StopRoutine(settling_);
    settling_ = StartRoutine(IE_Settle());
    // Comes last because the board judges from the updated nowNumber.
    if (ItemChangeEvent) ItemChangeEvent();
}

std::string SixteenSquares_Item::GetNumber() const { return std::to_string(nowNumber); }

// The turn itself is at once; the tile gives a little as it lands.
tw::Routine SixteenSquares_Item::IE_Settle() {
    constexpr float kSeconds = 0.14f, kDip = 0.06f;
    tw::Vec3& scale = GetNode().rect.localScale;
    for (float t = 0; t < kSeconds; t += tw::Time::DeltaTime()) {
        // Starts at 0.94 and grows evenly: halfway, at 0.07 s, it is 0.97.
        const float s = 1 - kDip * (1 - t / kSeconds);
        scale = {s, s, 1};
        co_await tw::NextFrame{};
    }
    scale = {1, 1, 1};
}
