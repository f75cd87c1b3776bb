// SoundFiles: where the file of a stored sound ("Audio/Game") is. The
// content folder comes first, so the game may ship (or a player may drop
// in) a sound of its own; then the folder of the sounds made at build time.
// In each folder "<name>.ogg", the game's own format, is tried before
// "<name>.wav" (so the WAVs an older build made cannot shadow it).
#pragma once

#include <filesystem>
#include <string_view>

namespace tw {

class SoundFiles {
public:
    // Default: the build's generated sounds folder.
    static void SetGeneratedFolder(std::filesystem::path folder);
    static const std::filesystem::path& GeneratedFolder();

    // The file of the sound `name`, or an empty path when neither folder
    // has one or the name would leave its folder (Files::IsSafePath).
    static std::filesystem::path Find(std::string_view name);
};

}  // namespace tw
