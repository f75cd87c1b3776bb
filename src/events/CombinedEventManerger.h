// CombinedEventManerger: an event without a panel. The hub opens it like
// any event; it runs its steps (CombinedEventBase components on its object
// or its children) once, in list order, and removes itself within the same
// call. During a replay only steps with loadGameExcute run, and only when
// the manager has it too (else EventBase removes it before any step).
#pragma once

#include <vector>

#include "engine/EventBase.h"
#include "events/CombinedEventBase.h"
#include "platform/core/ref.h"

class CombinedEventManerger : public EventBase {
    TW_COMPONENT(CombinedEventManerger)
public:
    // Template data: the steps, in the order they run.
    std::vector<tw::Ref<CombinedEventBase>> combinedEventBaseEvents;

protected:
    void M_Init(bool isLoadGame) override;
};
