/*
 * Records the order in which keys are pressed and judges it after each new press. itemActive
 * mirrors the keys already written into nowAnswer: OnItemClick adds to both, OnReset clears both,
 * and Repaint turns the flags into colours. The two closing routines first set solved_ or
 * closing_, and from then on TakesInput turns away presses, resets and closes.
 */
#include "events/JiugonggePuzzle_Press.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "events/JiugonggePassword_ItemBase.h"
#include "events/LockPanel.h"
#include "events/LockTweens.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

TW_REGISTER(JiugonggePuzzle_Press, EventBase) {
    type.Field("answer", &JiugonggePuzzle_Press::answer);
    type.Field("nowAnswer", &JiugonggePuzzle_Press::nowAnswer);
    type.Field("completeItem", &JiugonggePuzzle_Press::completeItem);
    type.Field("completeReplyTheAnswer", &JiugonggePuzzle_Press::completeReplyTheAnswer);
    type.Field("wrongTerm", &JiugonggePuzzle_Press::wrongTerm);
    type.Field("solvedTerm", &JiugonggePuzzle_Press::solvedTerm);
    type.Field("itemImages", &JiugonggePuzzle_Press::itemImages);
    type.Method("OnItemClick", &JiugonggePuzzle_Press::OnItemClick);
    type.Method("OnReset", &JiugonggePuzzle_Press::OnReset);
    type.Method("OnClose", &JiugonggePuzzle_Press::OnClose);
}

namespace {
constexpr size_t kPressLongestEntry = 9;      // characters; a longer wrong order fails
constexpr float kPressCorrectSeconds = 0.5f;  // before the closing tween's own time
constexpr float kPressErrorSeconds = 1;       // before the keys go out
}  // namespace

void JiugonggePuzzle_Press::Awake() {
    uTweenScales = FetchPanelScaleTweens(*this);
    itemActive.assign(itemImages.size(), false);
}

void JiugonggePuzzle_Press::M_Init(bool) {
    // This test comes before the opening tween, so a finished panel is removed without growing
    // open.
    if (gameSystem->HasItem(completeItem)) {
        gameSystem->ChangeResultText("Game_IsOpened");
        GetNode().Remove();
        return;
    }
    RestartTween(TweenAt(uTweenScales, 0));
}

void JiugonggePuzzle_Press::OnItemClick(int p_ItemNumber) {
    if (!TakesInput()) return;
    // Matches the flags to the current itemImages before they are indexed; keys already lit keep
    // their state and added ones start off.
    itemActive.resize(itemImages.size(), false);
    if (p_ItemNumber < 0 || static_cast<size_t>(p_ItemNumber) >= itemActive.size()) {
        tw::Log::Error(DescribeReader(*this) + ": key " + std::to_string(p_ItemNumber) + " was pressed, but the panel has " +
                       std::to_string(itemActive.size()) + " keys (itemImages); the press is ignored");
        return;
    }
    if (itemActive[p_ItemNumber]) return;
    itemActive[p_ItemNumber] = true;
    nowAnswer += std::to_string(p_ItemNumber);
    Repaint();
    // The match is tested before the length, so a right order of nine characters is accepted. With
    // answer "0482", presses 0, 4, 8, 2 match at the fourth; 0, 4, 2, 8 does not, and the entry
    // runs on until it has nine characters.
    if (nowAnswer == answer)
        StartRoutine(IE_Correct());
    else if (nowAnswer.size() >= kPressLongestEntry)
        StartRoutine(IE_Error());
}

tw::Routine JiugonggePuzzle_Press::IE_Correct() {
    solved_ = true;
    tw::Log::Info("正確");
    UTweenScale* closing = TweenAt(uTweenScales, 1);
    // The closing tween starts here and plays during both waits below; if TweenSeconds gives 0.3,
    // the panel goes after about 0.8 s.
    RestartTween(closing);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowSolved(solvedTerm);
    co_await tw::WaitSeconds{kPressCorrectSeconds};
    co_await tw::WaitSeconds{TweenSeconds(closing)};
    if (gameSystem && !completeReplyTheAnswer.empty()) gameSystem->ReplyTheAnswer(completeReplyTheAnswer);
    GetNode().Remove();
}

tw::Routine JiugonggePuzzle_Press::IE_Error() {
    tw::Log::Info("錯誤");
    Audio::EffectPlay(SoundEffect::Answer_Error, false);
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowWrong(wrongTerm);
    co_await tw::WaitSeconds{kPressErrorSeconds};
    // OnReset checks TakesInput itself, so a panel that began closing during the pause is left as
    // it is.
    OnReset();
}

void JiugonggePuzzle_Press::OnReset() {
    if (!TakesInput()) return;
    nowAnswer.clear();
    itemActive.assign(itemImages.size(), false);
    Repaint();
}

void JiugonggePuzzle_Press::Repaint() {
    // Indexes itemActive by the length of itemImages, so a caller must size the flags first, as
    // OnItemClick and OnReset do.
    for (size_t n = 0; n < itemImages.size(); ++n)
        if (itemImages[n]) itemImages[n]->color = itemActive[n] ? kJiugonggeOn : kJiugonggeWhite;
}

void JiugonggePuzzle_Press::OnClose() {
    if (!TakesInput()) return;
    StartRoutine(IE_OnClose());
}

tw::Routine JiugonggePuzzle_Press::IE_OnClose() {
    closing_ = true;
    co_await IE_PlayTween(TweenAt(uTweenScales, 1));
    GetNode().Remove();
}
