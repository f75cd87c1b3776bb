// Analytics: the game's custom events (a name and named numbers), each
// appended as one JSON line to "analytics.jsonl" in the private data
// folder:
//   {"event":"LevelEnd","time":"2024-05-01T21:04:05","values":{"level_":3,"UseTime":12.5}}
// "time" is the local clock (tw::Clock) when the event was sent. Floats are
// written with the fewest digits that read back as the same float (0.1,
// not 0.10000000149011612); a value that is not finite is written null. A
// name given twice keeps its first place and its last value. A failed
// write logs one error line and loses that event only; the game never
// waits for or looks at the result. Main thread only.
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

    static constexpr const char* kFile = "analytics.jsonl";

    static void CustomEvent(std::string_view name, const Values& values);
};

}  // namespace tw
