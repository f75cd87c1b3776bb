/*
 * Finds the installed files from the program's own location, answering with an empty path instead
 * of an exception when the system reports an error.
 */
#include "platform/app/game_folders.h"

#include <system_error>

namespace fs = std::filesystem;

namespace tw {

fs::path RunningProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

fs::path InstalledShareFolder(const fs::path& program) {
    if (program.empty()) return {};
    // Up from the file to its folder, then to the prefix: /usr/bin/triword gives
    // /usr/share/triword.
    const fs::path share = program.parent_path().parent_path() / "share" / "triword";
    std::error_code error;
    if (!fs::is_directory(share / "content", error)) return {};
    return share;
}

}  // namespace tw
