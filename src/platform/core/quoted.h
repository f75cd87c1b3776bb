// Quoted: a name or a value in double quotes, for log lines and content
// reports ("unknown key \"x\"").
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Appended, not prefixed: GCC 12 at -O3 takes `"\"" + std::string(text)`
// for an overlapping copy (a false -Wrestrict) in some unity batches.
inline std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

}  // namespace tw
