// Hand-offs to the operating system: opening a web or mail address.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tw {

class System {
public:
    // Opens an http://, https:// or mailto: address in the system's browser
    // or mail program and logs "open url <address>". Any other address, or
    // one holding spaces, control characters, invisible characters (such as
    // bidirectional overrides, zero-width characters, the byte-order mark)
    // or bytes that are not UTF-8, is refused and logged: the addresses come
    // from content settings, must never start a program, and must be the
    // address a person reading them sees.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would accept the address (nothing is logged).
    static bool CanOpen(std::string_view url);

    // How a backend hands an accepted address to the system: true when it
    // was opened, else false with the reason in `error`. With none
    // installed (headless runs, tests) nothing is opened: the address is
    // only remembered.
    using Opener = std::function<bool(const std::string& url, std::string& error)>;
    static void InstallOpener(Opener opener);
    // The last address that OpenURL accepted ("" if none).
    static const std::string& LastOpenedURL();
};

}  // namespace tw
