// The game's JSON value, declared without the full JSON library so that
// widely included headers stay light. Include "platform/json.h" to use it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tw {

// Objects keep their members in file order: the player record and the
// templates are written and read in that order.
using Json = nlohmann::ordered_json;

}  // namespace tw
