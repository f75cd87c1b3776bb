#include "events/CombinedEventManerger.h"

#include "events/DecimalText.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

TW_REGISTER(CombinedEventManerger, EventBase) {
    type.Field("combinedEventBaseEvents", &CombinedEventManerger::combinedEventBaseEvents);
}

void CombinedEventManerger::M_Init(bool isLoadGame) {
    // A step may start hub routines, never remove the steps: the list
    // stays whole while it runs.
    for (size_t i = 0; i < combinedEventBaseEvents.size(); ++i) {
        CombinedEventBase* step = combinedEventBaseEvents[i].Get();
        if (!step) {
            tw::Log::Error(DescribeReader(*this) + ": combinedEventBaseEvents[" + std::to_string(i) +
                           "] names no step; skipped");
            continue;
        }
        step->Init(gameSystem.Get(), isLoadGame);
    }
    GetNode().Remove();
}
