// Unicode helpers for text: UTF-8 decoding and encoding, and the character
// classes that text layout needs (wide East Asian characters, spaces, and
// punctuation that must not start or end a line).
#pragma once

#include <string>
#include <string_view>

namespace tw {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. Bytes that do
// not form a valid sequence (a stray continuation byte, an overlong form, a
// surrogate, a value beyond U+10FFFF, a sequence cut short) decode as
// U+FFFD, one per maximal invalid part, so decoding always moves forward.
// `pos` must be less than text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of `cp` (U+FFFD for a value that is no character).
void AppendUtf8(std::string& out, char32_t cp);

// East Asian wide and fullwidth characters: CJK ideographs, kana, Hangul,
// CJK punctuation and fullwidth forms. They take a full em and a line may
// break between any two of them.
bool IsWide(char32_t cp);

// Spaces a line may break after and that vanish at the end of a line:
// space, tab and the ideographic space.
bool IsBreakingSpace(char32_t cp);

// Punctuation that stays with the character before it, so it never starts
// a line: ，。、」）！？ and their ASCII kin, closing quotes, small kana.
bool IsClosingPunctuation(char32_t cp);

// Punctuation that stays with the character after it, so it never ends a
// line: 「（《 and their ASCII kin, opening quotes.
bool IsOpeningPunctuation(char32_t cp);

}  // namespace tw
