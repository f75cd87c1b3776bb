// Stand-in until the layout groups land.
#include "platform/layout.h"

namespace tw {
void RunLayout() {}
}  // namespace tw
