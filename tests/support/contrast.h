// Contrast between two colours, for tests that check what a screen really
// draws: the game's own measure (platform/render/contrast.h).
#pragma once

#include "platform/render/contrast.h"

namespace testsupport {

using tw::ContrastRatio;
using tw::Over;
using tw::RelativeLuminance;

}  // namespace testsupport
