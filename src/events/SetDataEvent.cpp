/*
 * Applies a list of variable writes when the event initialises. Each result is stored before the
 * next item is read, so a later item on the same variable builds on the earlier one.
 */
#include "events/SetDataEvent.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"

TW_REGISTER(SetDataEvent, CombinedEventBase) {
    using Item = SetDataEvent::DataEventItem;
    type.Records("dataEventItems", &SetDataEvent::dataEventItems, [](tw::RecordBuilder<Item>& r) {
        r.Field("eventName", &Item::eventName);
        r.Field("eventValue", &Item::eventValue);
        r.Enum("valueType", &Item::valueType, {"Change", "Add", "Reduce"});
    });
}

void SetDataEvent::M_Init(bool) {
    for (size_t i = 0; i < dataEventItems.size(); ++i) Apply(dataEventItems[i], i);
}

void SetDataEvent::Apply(const DataEventItem& item, size_t index) {
    if (item.valueType == ValueType::Change) {
        gameSystem->SetEventData(item.eventName, item.eventValue);
        return;
    }
    if (item.valueType != ValueType::Add && item.valueType != ValueType::Reduce) return;
    // Wide enough that no flag set and value overflow when taken apart.
    const long long flags =
        ReadDecimalVariable(*this, item.eventName, gameSystem->GetEventData(item.eventName));
    // The index serves only to name the item in a report, as in dataEventItems[2].eventValue.
    const long long value = ReadDecimalInt(
        *this, "dataEventItems[" + std::to_string(index) + "].eventValue", item.eventValue);
    long long result = flags | value;
    // This is plain subtraction behind a shared-bit test, not bit clearing: 7 Reduce 3 gives 4, 5
    // Reduce 3 gives 2, and 4 Reduce 3 stays 4.
    if (item.valueType == ValueType::Reduce) result = (flags & value) != 0 ? flags - value : flags;
    gameSystem->SetEventData(item.eventName, std::to_string(result));
}
