// JSON values and a parser that reports errors instead of throwing.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/io/json_fwd.h"

namespace tw {

// Parses `text` into `out`. On failure returns false, leaves `out` null and
// sets `error` to "line L, column C: <reason>" (columns count characters).
// Never throws.
bool ParseJson(std::string_view text, Json& out, std::string& error);

// A float as the JSON number of its shortest decimal form (0.1 is written
// 0.1, not 0.10000000149011612); null when it is not finite.
Json ShortestFloatJson(float v);

}  // namespace tw
