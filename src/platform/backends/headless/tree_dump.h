// The object tree as JSON text, for the driver's `dump`: names, activity,
// screen rectangles and every registered field of every component (texts
// and colours among them).
#pragma once

#include <string>

namespace tw {

class Node;

// The subtree of `node`, indented by two spaces a level.
std::string DumpNode(Node& node);
// {"scene": name, "objects": [every root]}
std::string DumpScene();

}  // namespace tw
