#include "platform/io/system.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "platform/core/log.h"
#include "platform/text/unicode.h"

namespace tw {

namespace {

System::Opener opener;
std::string lastOpened;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
           });
}

bool HasAllowedScheme(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes = {"http://", "https://", "mailto:"};
    return std::any_of(schemes.begin(), schemes.end(), [url](std::string_view scheme) {
        return url.size() > scheme.size() && StartsWithNoCase(url, scheme);
    });
}

// What an address never holds: controls (C0, DEL, C1), spaces of every
// kind, and the invisible characters that make the address a player reads
// differ from the one opened: bidirectional marks, embeddings, overrides and
// isolates, zero-width characters, the byte-order mark, the soft hyphen,
// fillers, variation selectors and tags. Bytes that are not UTF-8 decode as
// U+FFFD and are refused with them.
bool IsRefusedInAddress(char32_t cp) {
    if (cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0)) return true;
    if (cp < 0x80) return false;
    const struct {
        char32_t first, last;
    } ranges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x1680, 0x1680},
        {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFFD}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](const auto& range) { return cp >= range.first && cp <= range.last; });
}

bool HoldsRefusedCharacter(std::string_view url) {
    for (size_t pos = 0; pos < url.size();)
        if (IsRefusedInAddress(DecodeUtf8(url, pos))) return true;
    return false;
}

// The address as it may appear in one log line: each refused character as
// <U+XXXX>, so that nothing in it can break or reorder the line.
std::string Printable(std::string_view url) {
    std::string shown;
    for (size_t pos = 0; pos < url.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(url, pos);
        if (!IsRefusedInAddress(cp)) {
            shown.append(url.substr(start, pos - start));
            continue;
        }
        char code[16];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(cp));
        shown += code;
    }
    return shown;
}

}  // namespace

bool System::CanOpen(std::string_view url) { return HasAllowedScheme(url) && !HoldsRefusedCharacter(url); }

bool System::OpenURL(std::string_view url) {
    if (!CanOpen(url)) {
        Log::Error("refused to open url " + Printable(url) +
                   ": only http, https and mailto addresses without spaces, control or invisible characters are "
                   "opened");
        return false;
    }
    Log::Info("open url " + std::string(url));
    lastOpened = url;
    std::string error;
    if (!opener || opener(lastOpened, error)) return true;
    Log::Error("cannot open url " + lastOpened + ": " + error);
    return false;
}

void System::InstallOpener(Opener installed) { opener = std::move(installed); }
const std::string& System::LastOpenedURL() { return lastOpened; }

}  // namespace tw
