// The layout pass: layout groups place their children.
#pragma once

namespace tw {

// Runs every active layout group, parents before children.
void RunLayout();

}  // namespace tw
