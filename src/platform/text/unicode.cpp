/*
 * Converts between UTF-8 and code points and classifies code points for line breaking and width.
 * Decoding replaces malformed input instead of failing, and encoding replaces values that UTF-8
 * cannot carry. The classifiers search constant tables by halving, so those tables must stay
 * sorted.
 */
#include "platform/text/unicode.h"

#include <algorithm>
#include <iterator>

namespace tw {

namespace {

// Bytes of the form 10xxxxxx follow a lead byte.
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The allowed range of the second byte after a lead byte; it rules out
// overlong forms, surrogates and values beyond U+10FFFF in one place.
bool SecondByteFits(unsigned char lead, unsigned char b) {
    switch (lead) {
        // E0 80 to E0 9F would spell values that fit in two bytes.
        case 0xE0: return b >= 0xA0 && b <= 0xBF;
        // ED A0 and up would give surrogates, from U+D800.
        case 0xED: return b >= 0x80 && b <= 0x9F;
        // F0 80 to F0 8F would spell values that fit in three bytes.
        case 0xF0: return b >= 0x90 && b <= 0xBF;
        // F4 90 and up would pass U+10FFFF.
        case 0xF4: return b >= 0x80 && b <= 0x8F;
        default: return IsContinuation(b);
    }
}

struct Range {
    char32_t first, last;
};

// Finds the first range starting after `cp`; the one before it is the sole candidate, given sorted
// ranges that do not overlap. For U+3040 that candidate ends at U+303E, so it is in no range.
template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t cp) {
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                               [](char32_t c, const Range& r) { return c < r.first; });
    return it != std::begin(ranges) && cp <= std::prev(it)->last;
}

// Sorted by first code point.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Besides closing marks this holds small kana and the prolonged sound mark, which should not start
// a line either.
constexpr char32_t kClosing[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u3001', U'\u3002', U'\u3005', U'\u3009',
    U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u3017', U'\u3019', U'\u301B',
    U'\u301F', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083',
    U'\u3085', U'\u3087', U'\u308E', U'\u309D', U'\u309E', U'\u30A1', U'\u30A3', U'\u30A5',
    U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5',
    U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE', U'\uFF01', U'\uFF05', U'\uFF09',
    U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF63',
};

constexpr char32_t kOpening[] = {
    U'(', U'[', U'{', U'\u2018', U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
    U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301A', U'\u301D', U'\uFF08', U'\uFF3B',
    U'\uFF5B', U'\uFF62',
};

// binary_search gives wrong answers on unsorted data, so a misplaced new entry stops the build.
static_assert(std::is_sorted(std::begin(kClosing), std::end(kClosing)));
static_assert(std::is_sorted(std::begin(kOpening), std::end(kOpening)));

template <size_t N>
bool InSorted(const char32_t (&set)[N], char32_t cp) {
    return std::binary_search(std::begin(set), std::end(set), cp);
}

}  // namespace

// `pos` must be less than text.size(), as the lead byte is read unchecked. Every call moves `pos`
// by at least one byte, so loops over bad input still end.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int length;
    char32_t cp;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        // A stray continuation byte, or C0, C1 and F5 to FF, which start no valid sequence.
        ++pos;
        return kReplacementCharacter;
    }
    ++pos;
    // A sequence cut short gives one replacement and the next call resumes at the byte that broke
    // it: E4 B8 41 decodes as U+FFFD, then "A".
    for (int k = 1; k < length; ++k, ++pos) {
        bool fits = pos < text.size() &&
                    (k == 1 ? SecondByteFits(lead, byte(pos)) : IsContinuation(byte(pos)));
        if (!fits) return kReplacementCharacter;  // `pos` stays on the offending byte
        // Each continuation byte adds six bits: E4 B8 AD goes from 4 to 0x138 to U+4E2D.
        cp = (cp << 6) | (byte(pos) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replaced first, so the branches below see just encodable values; the replacement itself
    // takes three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The lead byte takes the bits above the lowest twelve: U+4E2D becomes E4 B8 AD.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsWide(char32_t cp) { return InRanges(kWide, cp); }

// The no-break space U+00A0 is left out, so it keeps its neighbours on one line.
bool IsBreakingSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

bool IsClosingPunctuation(char32_t cp) { return InSorted(kClosing, cp); }

bool IsOpeningPunctuation(char32_t cp) { return InSorted(kOpening, cp); }

}  // namespace tw
