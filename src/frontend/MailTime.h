// The text form of a mail's arrival time (MailData::m_receivedTime): local
// time as "YYYY-MM-DD HH:MM:SS", for example "2018-03-07 14:05:09". It is
// written and read by the game's own code, digits and fixed separators
// only, so no locale or language setting can change it between the day a
// mail arrives and the day it is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/clock.h"

// "2018-03-07 14:05:09".
std::string FormatReceivedTime(const tw::LocalTime& time);
// The time a FormatReceivedTime text stands for; nullopt for any other
// text (another form, a date that does not exist, a field out of range).
std::optional<tw::LocalTime> ParseReceivedTime(std::string_view text);
// The date as a row shows it, "2018/3/7"; "" when `text` cannot be read.
std::string ReceivedDateText(std::string_view text);
