// Stand-in until the graphics land.
#include "platform/draw_list.h"

namespace tw {
void BuildDrawList(DrawList& out) { out.Clear(); }
}  // namespace tw
