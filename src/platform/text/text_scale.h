// Text size: the reader's step scales every label's font size. Boxes keep
// their size (a layout is the same at every step), so text that would not
// fit its box at the larger size shrinks back, never below the size the
// label was made with: a larger step never clips what the normal one shows.
#pragma once

#include <string>
#include <vector>

#include "platform/text/reader_settings.h"
#include "platform/text/text_layout.h"

namespace tw {

// The factor of a step: Normal 1, Large 1.15, Largest 1.3.
float TextScaleOf(TextSize size);

// The settings a label lays out with at `scale`: a fixed size becomes a
// best fit from that size up to the scaled one, a best fit keeps its
// smallest size and scales its largest. At scale 1 they are unchanged.
TextSettings ScaledTextSettings(const TextSettings& settings, float scale);

// `text` cut between its paragraphs (at blank lines) into pages that each
// lay out in `rect` at `scale`'s size: the size the whole text gets at
// scale 1, times `scale`, as far as the scaled settings reach. So a long
// text that would shrink back to fit its box at a larger step is read a
// page at a time instead. One page at scale 1 or when the whole text
// fits; a paragraph that does not fit alone is a page of its own.
std::vector<std::string> PagesAtScale(const std::string& text, const TextSettings& settings, Rect rect,
                                      const TextMeasurer& measurer, float scale);

}  // namespace tw
