// Hand-offs to the operating system: opening a web or mail address.
#pragma once

#include <string>
#include <string_view>

namespace tw {

class System {
public:
    // Opens an http://, https:// or mailto: address in the system's browser
    // or mail program and logs "open url <address>". Any other address, or
    // one holding spaces or control characters, is refused and logged: the
    // addresses come from content settings and must never start a program.
    static bool OpenURL(std::string_view url);

    // Headless runs open nothing; they only remember the address.
    static void SetHeadless(bool headless);
    // The last address that OpenURL accepted ("" if none).
    static const std::string& LastOpenedURL();
};

}  // namespace tw
