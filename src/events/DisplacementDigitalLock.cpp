/*
 * Runs a code lock whose keys are pressed by a ball rolling from side to side. Update moves the
 * ball by ballMoveStatue; OnBallDown turns the roll into a drop, and at the bottom MoveBall calls
 * PressKeyBelow, which enters the key in nowTargets and starts IE_Correct or IE_Error once the
 * code is full. islockInput and solving_ hold off drops and resets while a result plays. OnReset
 * empties the entry, both on opening and after a wrong code.
 */
#include "events/DisplacementDigitalLock.h"

#include "engine/GameSystem.h"
#include "events/LockSteps.h"
#include "events/LockTweens.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

TW_REGISTER(DisplacementDigitalLock, EventBase) {
    type.Field("ballRectTransform", &DisplacementDigitalLock::ballRectTransform);
    type.Field("answerRectTransforms", &DisplacementDigitalLock::answerRectTransforms);
    type.Field("answerTipText", &DisplacementDigitalLock::answerTipText);
    type.Field("resultTipRawImage", &DisplacementDigitalLock::resultTipRawImage);
    type.Field("targetIcons", &DisplacementDigitalLock::targetIcons);
    type.Field("completeTargets", &DisplacementDigitalLock::completeTargets);
    type.Field("ballMoveSpeed", &DisplacementDigitalLock::ballMoveSpeed);
    type.Field("completeItem", &DisplacementDigitalLock::completeItem);
    type.Field("replyAnswer", &DisplacementDigitalLock::replyAnswer);
    type.Record("solvedData", &DisplacementDigitalLock::solvedData,
                [](tw::RecordBuilder<Password_Base2::CompleteData>& r) {
                    r.Field("dataKey", &Password_Base2::CompleteData::dataKey);
                    r.Field("dataValue", &Password_Base2::CompleteData::dataValue);
                });
    type.Field("resultTipTextErrorEff", &DisplacementDigitalLock::resultTipTextErrorEff);
    const std::vector<std::string> ways = {"Left", "Right", "Down", "Up"};
    type.Enum("ballMoveStatue", &DisplacementDigitalLock::ballMoveStatue, ways);
    type.Enum("preBallMoveStatue", &DisplacementDigitalLock::preBallMoveStatue, ways);
    type.Field("nowTargets", &DisplacementDigitalLock::nowTargets);
    type.Field("nowIndex", &DisplacementDigitalLock::nowIndex);
    type.Field("answerPressVector2", &DisplacementDigitalLock::answerPressVector2);
    type.Field("answerUnPressVector2", &DisplacementDigitalLock::answerUnPressVector2);
    type.Field("islockInput", &DisplacementDigitalLock::islockInput);
    type.Method("OnBallDown", &DisplacementDigitalLock::OnBallDown);
    type.Method("OnReset", &DisplacementDigitalLock::OnReset);
    type.Method("OnClose", &DisplacementDigitalLock::OnClose);
}

namespace {
constexpr float kTurnLeft = -340, kTurnRight = 340;  // where the ball turns
constexpr float kPressHeight = 85, kRestHeight = 140;
// The first key ends at x = -300 and each further key ends 75 later: -225, -150 and so on.
constexpr float kFirstKeyEnd = -300, kKeyWidth = 75;
}  // namespace

void DisplacementDigitalLock::Awake() { uTweenScales = FetchPanelScaleTweens(*this); }

void DisplacementDigitalLock::M_Init(bool) {
    if (RemoveIfOpenedAlready(*this, completeItem)) return;
    RestartTween(TweenAt(uTweenScales, 0));
    // The solution's length sets the code's length. The entry is sized before OnReset, which only
    // refills it and redraws the slots.
    nowTargets.assign(completeTargets.size(), -1);
    OnReset();
    if (answerTipText) answerTipText->text.clear();
}

void DisplacementDigitalLock::Update() {
    if (!ballRectTransform) return;
    MoveBall(tw::Time::DeltaTime());
    // The ball rolls for as long as the panel is open, so the window must
    // keep drawing it (a window that slept while nothing moved would freeze
    // it until the next touch); rolling across waits for the player, so it
    // is decoration that a wait for the game to come to rest does not wait
    // for, while a drop is a move that ends.
    if (ballMoveStatue == BallMoveStatue::Left || ballMoveStatue == BallMoveStatue::Right)
        tw::Frame::MarkDecorated();
    else
        tw::Frame::MarkBusy();
}

// Rolling changes only x, and a drop or rise changes only y, so the key pressed is the one the
// ball was over when it was released. Each turn happens in the first frame past a limit, so the
// ball may overshoot it slightly.
void DisplacementDigitalLock::MoveBall(float dt) {
    moveVector2 = ballRectTransform->rect.anchoredPosition;
    switch (ballMoveStatue) {
        case BallMoveStatue::Left:
            moveVector2.x -= dt * ballMoveSpeed.x;
            if (moveVector2.x < kTurnLeft) ballMoveStatue = BallMoveStatue::Right;
            break;
        case BallMoveStatue::Right:
            moveVector2.x += dt * ballMoveSpeed.x;
            if (moveVector2.x > kTurnRight) ballMoveStatue = BallMoveStatue::Left;
            break;
        case BallMoveStatue::Down:
            moveVector2.y -= dt * ballMoveSpeed.y;
            if (moveVector2.y < kPressHeight) {
                // The direction is switched before the key is pressed, so one drop presses once
                // and the next frame already rises.
                ballMoveStatue = BallMoveStatue::Up;
                ballRectTransform->rect.anchoredPosition = moveVector2;
                PressKeyBelow();
                return;
            }
            break;
        case BallMoveStatue::Up:
            moveVector2.y += dt * ballMoveSpeed.y;
            // Goes on rolling the way it did before the drop.
            if (moveVector2.y > kRestHeight) ballMoveStatue = preBallMoveStatue;
            break;
    }
    ballRectTransform->rect.anchoredPosition = moveVector2;
}

void DisplacementDigitalLock::OnBallDown() {
    if (islockInput || solving_) return;
    // A second press in mid-drop would store Down or Up as the direction to return to, and the
    // ball would not go back to rolling.
    if (ballMoveStatue == BallMoveStatue::Down || ballMoveStatue == BallMoveStatue::Up) {
        tw::Log::Info("不動作");
        return;
    }
    // The first drop of a code starts a new entry: a wrong code's message
    // has had its say.
    if (nowIndex == 0) ShowLockHint(*this);
    preBallMoveStatue = ballMoveStatue;
    ballMoveStatue = BallMoveStatue::Down;
}

// Finds the key by right edges alone, so the first match from the left wins: x = -250 is not below
// -300 but is below -225, which gives key 1. Everything left of -300 counts as key 0, and -1 means
// the ball is past the last key.
int DisplacementDigitalLock::KeyBelow(float x) {
    for (int key = 0; key < kKeys; ++key)
        if (x < kFirstKeyEnd + kKeyWidth * static_cast<float>(key)) return key;
    return -1;
}

void DisplacementDigitalLock::PressKeyBelow() {
    const int key = KeyBelow(moveVector2.x);
    tw::Node* keyNode = key >= 0 && key < static_cast<int>(answerRectTransforms.size())
                            ? answerRectTransforms[static_cast<size_t>(key)].Get()
                            : nullptr;
    // A full code is judged at once, so nowIndex stays below its length.
    if (keyNode && keyNode->Size() != answerPressVector2 && nowIndex < static_cast<int>(nowTargets.size())) {
        // The pressed size doubles as the mark that a key is used. Until OnReset restores the
        // size, dropping on the same key again enters nothing, so a code cannot hold one key
        // twice.
        keyNode->SetSize(answerPressVector2);
        if (tw::Node* top = keyNode->Child(0)) top->SetActive(false);
        nowTargets[static_cast<size_t>(nowIndex++)] = key;
    }
    // Drawn before the code is judged, so the last symbol is visible while the result plays.
    RefreshResultSlots();
    if (nowTargets.empty() || nowIndex < static_cast<int>(nowTargets.size())) return;
    // Compares key indices in order: for a solution of 2, 0, 5 the entry 0, 2, 5 is wrong.
    if (nowTargets == completeTargets) StartRoutine(IE_Correct());
    else StartRoutine(IE_Error());
}

void DisplacementDigitalLock::RefreshResultSlots() {
    for (size_t i = 0; i < resultTipRawImage.size(); ++i) {
        tw::Label* slot = resultTipRawImage[i].Get();
        if (!slot) continue;
        // -1 marks a place not entered yet, and its slot is switched off. A key without an icon
        // leaves its slot on but empty.
        const int key = i < nowTargets.size() ? nowTargets[i] : -1;
        const bool shown = key >= 0;
        slot->SetEnabled(shown);
        slot->text = shown && static_cast<size_t>(key) < targetIcons.size() ? targetIcons[static_cast<size_t>(key)]
                                                                            : std::string();
    }
}

void DisplacementDigitalLock::OnReset() {
    if (islockInput || solving_) return;
    std::fill(nowTargets.begin(), nowTargets.end(), -1);
    for (const tw::Ref<tw::Node>& key : answerRectTransforms) {
        if (!key) continue;
        key->SetSize(answerUnPressVector2);
        if (tw::Node* top = key->Child(0)) top->SetActive(true);
    }
    nowIndex = 0;
    RefreshResultSlots();
}

tw::Routine DisplacementDigitalLock::IE_Correct() {
    tw::Log::Info("正確");
    // Stays set to the end, so drops, resets and closing remain refused even after islockInput is
    // lifted below.
    solving_ = true;
    islockInput = true;
    ShowLockSolved(*this);
    // The amber state shows before the panel closes.
    co_await tw::WaitSeconds{0.5f};
    co_await IE_PlayTween(TweenAt(uTweenScales, 1));
    if (!replyAnswer.empty()) gameSystem->ReplyTheAnswer(replyAnswer);
    if (!solvedData.dataKey.empty()) gameSystem->SetEventData(solvedData.dataKey, solvedData.dataValue);
    islockInput = false;
    // Comes last, because the reply and the event data above are read from this component.
    GetNode().Remove();
}

tw::Routine DisplacementDigitalLock::IE_Error() {
    tw::Log::Info("錯誤");
    // Holds off drops and the reset button for the second in which the wrong code stays visible.
    islockInput = true;
    ShowLockWrong(*this);
    for (const tw::Ref<UTweenColor>& flash : resultTipTextErrorEff) RestartTween(flash.Get());
    co_await tw::WaitSeconds{1};
    // Must be lifted before OnReset, which returns without doing anything while input is locked.
    islockInput = false;
    OnReset();
}

void DisplacementDigitalLock::OnClose() {
    // A solved lock closes itself through IE_Correct, and closing_ keeps a second press from
    // starting the closing routine twice.
    if (solving_ || closing_) return;
    closing_ = true;
    StartRoutine(IE_CloseLock(GetNode(), TweenAt(uTweenScales, 1)));
}
