// JudgeSetDataEvent: when a level variable holds one value (an unset one
// holds ""), it is set to another; otherwise nothing changes.
#pragma once

#include <string>

#include "events/CombinedEventBase.h"

class JudgeSetDataEvent : public CombinedEventBase {
    TW_COMPONENT(JudgeSetDataEvent)
public:
    std::string dataName;          // the variable
    std::string dataTriggerValue;  // the value that triggers the change
    std::string dataNewValue;      // the value written

protected:
    void M_Init(bool isLoadGame) override;
};
