// DisplacementDigitalLock: the dropping ball. A ball travels left and right
// above a row of ten keys; the drop button makes it fall, press the key
// below it and rise again. The keys pressed, in order, are the entry; once
// as many keys as the code has are pressed it is judged: a right code
// closes the panel, sends replyAnswer and sets the level variable of
// solvedData; a wrong one flashes the slots and, a second later, lets
// every key rise again; its message stays on the feedback line until the
// first drop of the next code. It judges by itself (an EventBase).
//
// The ball's way is in the device's layout units: it turns at x = -340
// and 340, drops from its height to y = 85 and rises back to 140; key j
// (0 to 9) lies below -375 + 75 j <= x < -300 + 75 j.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "events/Password_Base2.h"
#include "frontend/UTweenColor.h"
#include "frontend/UTweenScale.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"

class DisplacementDigitalLock : public EventBase {
    TW_COMPONENT(DisplacementDigitalLock)
public:
    enum class BallMoveStatue : int { Left = 0, Right = 1, Down = 2, Up = 3 };
    static constexpr int kKeys = 10;

    // --- template data ---
    tw::Ref<tw::Node> ballRectTransform;               // the ball
    std::vector<tw::Ref<tw::Node>> answerRectTransforms;  // the keys, key 0 leftmost; child 0 is a key's top
    tw::Ref<tw::Label> answerTipText;                   // emptied when the panel opens
    // One slot per place of the code, showing the mark of the key pressed
    // for it (the game draws its marks as text, so a slot is a label).
    std::vector<tw::Ref<tw::Label>> resultTipRawImage;
    std::vector<std::string> targetIcons;  // the mark of each key, by key number
    std::vector<int> completeTargets;      // the code: key numbers in order
    tw::Vec2 ballMoveSpeed{300, 400};      // layout units per second, across (x) and down or up (y)
    std::string completeItem;              // held: the panel reports "Game_IsOpened"
    std::string replyAnswer;               // sent when the code is right ("" sends nothing)
    Password_Base2::CompleteData solvedData;  // the level variable set when the code is right
    std::vector<tw::Ref<UTweenColor>> resultTipTextErrorEff;  // played together on a wrong code
    // --- state ---
    BallMoveStatue ballMoveStatue = BallMoveStatue::Left;
    BallMoveStatue preBallMoveStatue = BallMoveStatue::Left;  // the way across to resume after a drop
    std::vector<int> nowTargets;  // keys pressed so far, -1 for places not yet filled
    int nowIndex = 0;             // places filled
    tw::Vec2 moveVector2;         // working copy of the ball's position
    tw::Vec2 answerPressVector2{70, 35};    // a pressed key's size
    tw::Vec2 answerUnPressVector2{70, 70};  // a key's size at rest
    bool islockInput = false;     // a result is shown: input is ignored
    std::vector<tw::Ref<UTweenScale>> uTweenScales;  // 0 opens the panel, 1 closes it

    void OnBallDown();  // the drop button
    void OnReset();     // the reset button: every key rises, the slots empty
    void OnClose();     // the close button

    // The key below a ball at x, or -1 when none is.
    static int KeyBelow(float x);

protected:
    void Awake() override;
    void Update() override;
    void M_Init(bool isLoadGame) override;

private:
    void MoveBall(float dt);
    void PressKeyBelow();
    void RefreshResultSlots();
    tw::Routine IE_Correct();
    tw::Routine IE_Error();

    bool solving_ = false;  // the right code's sequence runs: nothing else is taken
    bool closing_ = false;  // the close button was pressed
};
