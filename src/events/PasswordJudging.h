// PasswordJudging: what the two judging bases of the lock panels share
// (Password_Base: one list of answers and one reply; Password_Base2: a
// reply per answer, and a level variable that can mark the lock solved).
// A lock class derives from one of the two bases, builds the player's
// entry in nowAnswer and calls JudgmentAnswer() when the entry is complete.
//
// The life of a lock:
//   Init (EventBase) -> already solved? "Game_IsOpened" typed, removed
//                    -> else opened: scale tween 0 restarted, hook M_Init()
//   JudgmentAnswer() -> right: IE_Correct (log "正確", IE_CorrectAdditional,
//                       then closing), and the reply is sent to the hub
//                    -> wrong: IE_Error (log "錯誤", IE_ErrorAdditional,
//                       M_Reset); the lock stays open
//   OnClose()        -> IE_OnClose: scale tween 1 restarted, removed 0.5 s later
//
// The lock's root object carries its scale tweens: the first opens the
// panel, the second closes it (a template with fewer is reported).
//
// A solved lock takes no further input: once the correct sequence has
// begun (or the panel is closing), JudgmentAnswer() does nothing, so one
// solution sends its reply exactly once. Input handlers of a lock start
// with `if (!TakesInput()) return;`.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class PasswordJudging : public EventBase {
    TW_COMPONENT(PasswordJudging)
public:
    // Template data: a card key; while the player holds the card (hidden
    // ones count) the lock is already solved.
    std::string completeItem;
    // The player's current entry, written by the lock class.
    std::string nowAnswer;
    // A result or closing sequence runs (see IE_Correct for the closing).
    bool iswork = false;
    // The scale tweens of the root object, fetched when the lock opens:
    // element 0 opens the panel, element 1 closes it.
    std::vector<tw::Ref<UTweenScale>> uTweenScales;

    // The entry is complete: judges it (see the life above).
    void JudgmentAnswer();
    // The close button: closes the panel without a reply.
    void OnClose();
    // False once the correct sequence has begun or the panel is closing.
    bool TakesInput() const { return !solved_ && !closing_; }

protected:
    using EventBase::M_Init;
    // The already-solved test, then the opening; a lock class uses the
    // hook M_Init() instead.
    void M_Init(bool isLoadGame) final;
    // Hook: the lock class's set-up, after the opening tween was restarted.
    virtual void M_Init() {}
    // Hook: effects of a right entry, before the panel closes (one frame
    // here).
    virtual tw::Routine IE_CorrectAdditional();
    // Hook: back to an empty entry after a wrong one.
    virtual void M_Reset() {}
    // Hook: effects of a wrong entry, before M_Reset (one frame here).
    virtual tw::Routine IE_ErrorAdditional();

    tw::Routine IE_Correct();
    tw::Routine IE_Error();
    tw::Routine IE_OnClose();

    // --- what each base decides ---
    // The lock was solved earlier in the level.
    virtual bool IsSolvedAlready() const = 0;
    // Whether nowAnswer is accepted, and the reply it sends ("": none).
    virtual bool AcceptedReply(std::string& reply) const = 0;

    // Restarts uTweenScales[index] from its start.
    void RestartScaleTween(size_t index);

private:
    void FetchScaleTweens();

    bool solved_ = false;   // the correct sequence has begun
    bool closing_ = false;  // IE_OnClose has begun
};
