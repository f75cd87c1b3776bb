/*
 * Builds one JSON object per event and appends it as a line; std::visit picks the NumberJson
 * overload by the type each value holds, so only floats go through ShortestFloatJson.
 */
#include "platform/io/analytics.h"

#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace tw {

namespace {
Json NumberJson(float v) { return ShortestFloatJson(v); }
Json NumberJson(int v) { return v; }
}  // namespace

void Analytics::CustomEvent(std::string_view name, const Values& values) {
    // Starting from an object makes an event without values write {} rather than null.
    Json numbers = Json::object();
    for (const auto& [valueName, value] : values)
        numbers[valueName] = std::visit([](auto v) { return NumberJson(v); }, value);
    Json line = Json::object();
    line["event"] = std::string(name);
    line["time"] = FormatLocalTime(Clock::Now(), 'T');
    line["values"] = std::move(numbers);
    // Bytes that are not UTF-8 are replaced rather than thrown about.
    Files::AppendData(kFile, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace tw
