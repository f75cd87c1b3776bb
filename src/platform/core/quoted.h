// Quoted: a name or a value in double quotes, for log lines and content
// reports ("unknown key \"x\"").
#pragma once

#include <string>
#include <string_view>

namespace tw {

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace tw
