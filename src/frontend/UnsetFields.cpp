#include "frontend/UnsetFields.h"

#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

bool ReportUnsetFields(const tw::Component& owner, std::initializer_list<std::pair<std::string_view, bool>> fields) {
    bool allSet = true;
    for (const auto& [field, set] : fields) {
        if (set) continue;
        tw::Log::Error(owner.Type().name + " on " + owner.GetNode().Path() + ": " + std::string(field) +
                       " is not set");
        allSet = false;
    }
    return allSet;
}
