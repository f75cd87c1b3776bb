// CombinedEventBase: one data-driven step of a combined event (set a level
// variable, hide or bring back cards, answer by a variable or by the
// previous reply). The steps are components listed by a
// CombinedEventManerger, which runs them once, in order, when the hub opens
// it. Level-specific steps derive from it too.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameSystem;

class CombinedEventBase : public tw::Component {
    TW_COMPONENT(CombinedEventBase)
public:
    // The level hub; set by Init before the step runs.
    tw::Ref<GameSystem> gameSystem;
    // Template data: the step also runs while a saved level is replayed.
    bool loadGameExcute = false;

    // Runs the step for `p_GameSystem` unless a replay (isLoadGame) meets a
    // step without loadGameExcute; a skipped step does nothing at all.
    void Init(GameSystem* p_GameSystem, bool isLoadGame);

protected:
    // The step's work, done within the call.
    virtual void M_Init(bool isLoadGame);
};
