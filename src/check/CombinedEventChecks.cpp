// The content rules of the combined events' steps.
#include "check/EventCheck.h"
#include "events/SetDataEvent.h"

TW_EVENT_CHECK(SetDataEvent) {
    for (size_t i = 0; i < event.dataEventItems.size(); ++i) {
        const SetDataEvent::DataEventItem& item = event.dataEventItems[i];
        if (item.valueType != SetDataEvent::ValueType::Add && item.valueType != SetDataEvent::ValueType::Reduce)
            continue;
        const std::string field = "dataEventItems[" + std::to_string(i) + "]";
        check.NeedDecimal(event, field + ".eventValue", item.eventValue);
        // Add and Reduce make a variable a set of flags.
        if (item.eventName == "DeviceStatus")
            check.UsesDeviceStatus(event, field + ".eventName", DeviceStatusUse::Flags);
    }
}
