/*
 * Runs the shared life of a password lock, leaving the judging itself to AcceptedReply and
 * IsSolvedAlready in derived classes. M_Init(bool) either removes a solved lock or opens it;
 * JudgmentAnswer then starts the correct or the error routine, each of which awaits its effects
 * hook. Both the correct routine and the close button end in OnClose, where closing_ lets only one
 * closing run.
 */
#include "events/PasswordJudging.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

TW_REGISTER(PasswordJudging, EventBase) {
    type.Field("completeItem", &PasswordJudging::completeItem);
    type.Field("nowAnswer", &PasswordJudging::nowAnswer);
    type.Field("iswork", &PasswordJudging::iswork);
    type.Method("JudgmentAnswer", &PasswordJudging::JudgmentAnswer);
    type.Method("OnClose", &PasswordJudging::OnClose);
}

void PasswordJudging::M_Init(bool) {
    if (IsSolvedAlready()) {
        gameSystem->ChangeResultText("Game_IsOpened");
        GetNode().Remove();
        return;
    }
    FetchScaleTweens();
    RestartScaleTween(0);
    // This is the hook without arguments, not a recursive call; it runs last, so a lock class can
    // rely on gameSystem and the fetched tweens.
    M_Init();
}

void PasswordJudging::FetchScaleTweens() {
    uTweenScales.clear();
    for (UTweenScale* tween : GetNode().GetComponents<UTweenScale>()) uTweenScales.emplace_back(tween);
    if (uTweenScales.size() < 2)
        tw::Log::Error(DescribeReader(*this) + ": the lock's object has " + std::to_string(uTweenScales.size()) +
                       " scale tweens; it needs two, the first to open the panel and the second to close it");
}

void PasswordJudging::RestartScaleTween(size_t index) {
    if (index >= uTweenScales.size() || !uTweenScales[index]) return;
    uTweenScales[index]->ReSetToStart();
    uTweenScales[index]->SetEnabled(true);
}

void PasswordJudging::JudgmentAnswer() {
    if (!TakesInput()) return;
    if (!gameSystem) {
        tw::Log::Error(DescribeReader(*this) + ": judged before the level started it; nothing is judged");
        return;
    }
    std::string reply;
    if (!AcceptedReply(reply)) {
        StartRoutine(IE_Error());
        return;
    }
    // Raised before the routine starts and the reply is sent, so a second call to JudgmentAnswer
    // is turned away at the top.
    solved_ = true;
    StartRoutine(IE_Correct());
    // The reply does not wait for the effects or the closing, and an empty one still solves the
    // lock.
    if (!reply.empty()) gameSystem->ReplyTheAnswer(reply);
}

tw::Routine PasswordJudging::IE_Correct() {
    tw::Log::Info("正確");
    iswork = true;
    co_await IE_CorrectAdditional();
    OnClose();
    iswork = false;  // the closing animation plays with the flag down
}

tw::Routine PasswordJudging::IE_Error() {
    tw::Log::Info("錯誤");
    iswork = true;
    co_await IE_ErrorAdditional();
    // Reset follows the effects, so they can still use the wrong entry.
    M_Reset();
    iswork = false;
}

void PasswordJudging::OnClose() {
    if (!closing_) StartRoutine(IE_OnClose());
}

tw::Routine PasswordJudging::IE_OnClose() {
    closing_ = true;
    iswork = true;
    RestartScaleTween(1);
    // A fixed wait, not the tween's Duration: a closing tween longer than 0.5 s is cut off by the
    // removal.
    co_await tw::WaitSeconds{0.5f};
    GetNode().Remove();
}

tw::Routine PasswordJudging::IE_CorrectAdditional() { co_await tw::NextFrame{}; }

tw::Routine PasswordJudging::IE_ErrorAdditional() { co_await tw::NextFrame{}; }
