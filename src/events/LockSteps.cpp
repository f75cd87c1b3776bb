/*
 * Gives locks with their own judging a common way to refuse reopening, close, and report a result.
 * The result steps find LockPanel on the lock's own object; without one the visual part is skipped
 * but the sounds still play.
 */
#include "events/LockSteps.h"

#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "events/LockTweens.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"

namespace {
const char* const kSolvedTerm = "Lock_Solved";
const char* const kWrongTerm = "Lock_Wrong";
}  // namespace

bool RemoveIfOpenedAlready(EventBase& lock, const std::string& completeItem) {
    if (!lock.gameSystem->HasItem(completeItem)) return false;
    lock.gameSystem->ChangeResultText("Game_IsOpened");
    // The lock's object is removed here, so a caller that gets true should return without opening
    // the panel.
    lock.GetNode().Remove();
    return true;
}

tw::Routine IE_CloseLock(tw::Node& lock, UTweener* closing) {
    // The node can vanish while the tween plays, so it is held by a Ref and tested again after the
    // wait.
    tw::Ref<tw::Node> held = &lock;
    co_await IE_PlayTween(closing);
    if (held) held->Remove();
}

void ShowLockSolved(const tw::Component& lock) {
    if (auto* panel = lock.GetNode().GetComponent<LockPanel>()) panel->ShowSolved(kSolvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
}

void ShowLockHint(const tw::Component& lock) {
    if (auto* panel = lock.GetNode().GetComponent<LockPanel>()) panel->ShowFeedback(panel->feedbackTerm);
}

void PaintSolved(const tw::Component& lock, tw::Graphic* part) {
    auto* panel = lock.GetNode().GetComponent<LockPanel>();
    if (panel && part) part->color = panel->solvedColor;
}

void ShowLockWrong(const tw::Component& lock) {
    if (auto* panel = lock.GetNode().GetComponent<LockPanel>()) panel->ShowWrong(kWrongTerm);
    Audio::EffectPlay(SoundEffect::Answer_Error, false);
}
