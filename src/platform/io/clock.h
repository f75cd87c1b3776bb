// The local wall clock (mail arrival times), which tests and headless runs
// can pin.
#pragma once

#include <optional>
#include <string>

namespace tw {

struct LocalTime {
    int year, month, day;      // month and day from 1
    int hour, minute, second;  // 24-hour clock
    bool operator==(const LocalTime&) const = default;
};

class Clock {
public:
    // The local date and time, or the pinned one.
    static LocalTime Now();
    // Pins Now() to `time`; nullopt lets it follow the real clock again.
    static void SetFixed(std::optional<LocalTime> time);
};

// "2018-03-07 14:05:09": digits and fixed separators only, the same in every
// locale; `dateTimeSeparator` stands between the date and the time (' ' or
// 'T').
std::string FormatLocalTime(const LocalTime& time, char dateTimeSeparator = ' ');

}  // namespace tw
