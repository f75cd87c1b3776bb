// Analytics: the game's custom events (a name and named numbers), each
// appended as one JSON line with the local time to "analytics.jsonl" in the
// private data folder. A failed write is logged; the game never waits for
// or looks at the result.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tw {

class Analytics {
public:
    using Value = std::variant<int, float>;
    using Values = std::vector<std::pair<std::string, Value>>;

    static void CustomEvent(std::string_view name, const Values& values);
};

}  // namespace tw
