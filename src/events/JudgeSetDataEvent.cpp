/*
 * Replaces one value of a level variable with another through an exact string comparison, made
 * once per M_Init call and with no state kept.
 */
#include "events/JudgeSetDataEvent.h"

#include "engine/GameSystem.h"

TW_REGISTER(JudgeSetDataEvent, CombinedEventBase) {
    type.Field("dataName", &JudgeSetDataEvent::dataName);
    type.Field("dataTriggerValue", &JudgeSetDataEvent::dataTriggerValue);
    type.Field("dataNewValue", &JudgeSetDataEvent::dataNewValue);
}

void JudgeSetDataEvent::M_Init(bool) {
    if (gameSystem->GetEventData(dataName) == dataTriggerValue) gameSystem->SetEventData(dataName, dataNewValue);
}
