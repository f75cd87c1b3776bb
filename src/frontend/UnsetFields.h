// A report of the scene references a component needs but was given none
// in its scene or template, so a content slip is named instead of
// silently leaving part of a screen dead.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace tw {
class Component;
}

// Logs "<Type> on <object path>: <field> is not set" as an error for each
// field whose flag is false. True when every field is set.
bool ReportUnsetFields(const tw::Component& owner, std::initializer_list<std::pair<std::string_view, bool>> fields);
