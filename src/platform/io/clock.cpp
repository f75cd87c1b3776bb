/*
 * Reads the local time, unless a pinned time is set, and formats such times as text.
 */
#include "platform/io/clock.h"

#include <cstdio>
#include <ctime>

namespace tw {

namespace {

std::optional<LocalTime> fixed;

}  // namespace

LocalTime Clock::Now() {
    if (fixed) return *fixed;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 4 become 2024 and 5.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void Clock::SetFixed(std::optional<LocalTime> time) { fixed = time; }

std::string FormatLocalTime(const LocalTime& time, char dateTimeSeparator) {
    // A four-digit year needs 19 characters plus the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", time.year, time.month, time.day,
                  dateTimeSeparator, time.hour, time.minute, time.second);
    return text;
}

}  // namespace tw
