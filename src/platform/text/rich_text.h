// Rich text: a label's text split into characters, each with the style its
// tags give it. Tags are <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>,
// <size=N> and their closing forms </b>, </i>, </color>, </size>; they may
// nest. A tag counts only when it is closed by the innermost open tag of
// the same name; an unknown, malformed, unmatched or unclosed tag is shown
// as plain text, and so is every tag when rich text is off.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/text_measurer.h"

namespace tw {

struct TextStyle {
    int size = 0;            // from a <size> tag; 0: the label's size
    FontStyle fontStyle = FontStyle::Normal;
    bool ownColor = false;   // a <color> tag set `color`; else the label's colour
    Color color;
    bool operator==(const TextStyle&) const = default;
};

struct StyledChar {
    char32_t cp;             // '\n' for a line break, which `text` leaves out
    uint32_t begin;          // its bytes in StyledText::text
    uint32_t length;         // 0 for a line break
    uint32_t style;          // index into StyledText::styles
    uint32_t index;          // number of visible characters before it
};

struct StyledText {
    std::string text;        // valid UTF-8: tags and line breaks left out
    std::vector<StyledChar> chars;
    std::vector<TextStyle> styles;
    // The characters shown (line breaks are not counted).
    uint32_t VisibleCount() const;
};

// Parses `source` into `out` (whose buffers are reused). Invalid UTF-8
// bytes become U+FFFD; "\r\n", "\r" and "\n" are line breaks.
void ParseStyledText(std::string_view source, bool richText, FontStyle baseStyle,
                     StyledText& out);

}  // namespace tw
