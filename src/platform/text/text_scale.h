// Text size: the reader's step scales every label's font size. Boxes keep
// their size (a layout is the same at every step), so text that would not
// fit its box at the larger size shrinks back, never below the size the
// label was made with: a larger step never clips what the normal one shows.
#pragma once

#include "platform/text/reader_settings.h"
#include "platform/text/text_layout.h"

namespace tw {

// The factor of a step: Normal 1, Large 1.15, Largest 1.3.
float TextScaleOf(TextSize size);

// The settings a label lays out with at `scale`: a fixed size becomes a
// best fit from that size up to the scaled one, a best fit keeps its
// smallest size and scales its largest. At scale 1 they are unchanged.
TextSettings ScaledTextSettings(const TextSettings& settings, float scale);

}  // namespace tw
