// The content rules of the nine-grid panels: that their answers can be
// entered at all with their cells.
#pragma once

#include <cstddef>
#include <set>
#include <string>

// Why the switch grid's `password` cannot be entered on `cells` switches
// (one "0" or "1" per cell); "" when it can.
std::string SwitchGridEntryProblem(const std::string& password, size_t cells);

// Why the press grid's `answer` cannot be pressed with keys numbered
// `keys`: it must be the numbers of different keys written one after
// another, reached before a wrong order fails at 9 characters; "" when
// it can.
std::string PressOrderEntryProblem(const std::string& answer, const std::set<int>& keys);
