// The object tree as JSON, for the driver's `dump`: names, activity, screen
// rectangles and every registered field of every component (texts and
// colours among them).
#pragma once

#include "platform/json.h"

namespace tw {

class Node;

Json DumpNode(Node& node);
// {"scene": name, "objects": [every root]}
Json DumpScene();

}  // namespace tw
