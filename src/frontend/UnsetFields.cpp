/*
 * Goes through the name and flag pairs without stopping at the first unset one, so each gets its
 * own error.
 */
#include "frontend/UnsetFields.h"

#include <string>

#include "platform/core/component.h"

bool ReportUnsetFields(const tw::Component& owner, std::initializer_list<std::pair<std::string_view, bool>> fields) {
    bool allSet = true;
    for (const auto& [field, set] : fields) {
        if (set) continue;
        owner.LogError(std::string(field) + " is not set");
        allSet = false;
    }
    return allSet;
}
