// The content rule of the Morse key panel: that its answer can be keyed.
#pragma once

#include <string>

// Why `answer` cannot be keyed with the panel's keys: it may hold only
// the signals "●", "—" and "↵"; "" when it can.
std::string MorseEntryProblem(const std::string& answer);
