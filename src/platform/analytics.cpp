#include "platform/analytics.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"

namespace tw {

namespace {
Json NumberJson(float v) { return ShortestFloatJson(v); }
Json NumberJson(int v) { return v; }

// "2024-05-01T21:04:05": sorts as text, and reads the same everywhere.
std::string LocalTimeText() {
    LocalTime t = Clock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}
}  // namespace

void Analytics::CustomEvent(std::string_view name, const Values& values) {
    Json numbers = Json::object();
    for (const auto& [valueName, value] : values)
        numbers[valueName] = std::visit([](auto v) { return NumberJson(v); }, value);
    Json line = Json::object();
    line["event"] = std::string(name);
    line["time"] = LocalTimeText();
    line["values"] = std::move(numbers);
    // Bytes that are not UTF-8 are replaced rather than thrown about.
    Files::AppendData(kFile, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace tw
