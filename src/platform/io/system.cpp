#include "platform/io/system.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"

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

bool IsControlOrSpace(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

// The address as it may appear in one log line.
std::string Printable(std::string_view url) {
    std::string shown(url);
    std::replace_if(shown.begin(), shown.end(), IsControlOrSpace, '?');
    return shown;
}

}  // namespace

bool System::OpenURL(std::string_view url) {
    if (!HasAllowedScheme(url) || std::any_of(url.begin(), url.end(), IsControlOrSpace)) {
        Log::Error("refused to open url " + Printable(url) + ": only http, https and mailto addresses are opened");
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
