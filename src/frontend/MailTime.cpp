/*
 * Writes a mail's arrival time as fixed-width text, reads it back and makes the short date of an
 * inbox row. ParseReceivedTime compares the form character by character first, and only then reads
 * numbers at fixed positions and checks that they make a real date and time.
 */
#include "frontend/MailTime.h"

namespace {

constexpr std::string_view kPattern = "0000-00-00 00:00:00";  // '0' marks a digit

// 2000 is a leap year, being divisible by 400; 1900 is not, being divisible by 100 only.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month serves as an index into the table, so it must be 1 to 12; ParseReceivedTime tests it
// earlier in the same && chain.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The number written at text[at, at + digits); the caller checked they are digits.
int Number(std::string_view text, size_t at, size_t digits) {
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

bool MatchesPattern(std::string_view text) {
    // The lengths must agree before the loop, which uses one index for both texts.
    if (text.size() != kPattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == '0' ? !digit : text[i] != kPattern[i]) return false;
    }
    return true;
}

}  // namespace

std::string FormatReceivedTime(const tw::LocalTime& time) { return tw::FormatLocalTime(time, ' '); }

std::optional<tw::LocalTime> ParseReceivedTime(std::string_view text) {
    if (!MatchesPattern(text)) return std::nullopt;
    tw::LocalTime time{Number(text, 0, 4), Number(text, 5, 2),  Number(text, 8, 2),
                       Number(text, 11, 2), Number(text, 14, 2), Number(text, 17, 2)};
    // Hour, minute and second need no lower bound, because two digits cannot give a negative
    // number.
    bool valid = time.year >= 1 && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
                 time.day <= DaysInMonth(time.year, time.month) && time.hour <= 23 && time.minute <= 59 &&
                 time.second <= 59;
    if (!valid) return std::nullopt;
    return time;
}

std::string ReceivedDateText(std::string_view text) {
    std::optional<tw::LocalTime> time = ParseReceivedTime(text);
    if (!time) return {};
    // The fields are numbers by now, so leading zeros are gone: "03" and "07" come out as 3 and 7.
    return std::to_string(time->year) + "/" + std::to_string(time->month) + "/" + std::to_string(time->day);
}
