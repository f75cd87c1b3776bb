#include "platform/audio/sound_files.h"

#include <string>
#include <system_error>

#include "platform/io/files.h"

// The build defines it; without it the sounds are looked for beside the game.
#ifndef TRIWORD_SOUND_DIR
#define TRIWORD_SOUND_DIR "sounds"
#endif

namespace fs = std::filesystem;

namespace tw {

namespace {
fs::path generatedFolder = TRIWORD_SOUND_DIR;
constexpr const char* kExtensions[] = {".ogg", ".wav"};
}  // namespace

void SoundFiles::SetGeneratedFolder(fs::path folder) { generatedFolder = std::move(folder); }

const fs::path& SoundFiles::GeneratedFolder() { return generatedFolder; }

fs::path SoundFiles::Find(std::string_view name) {
    if (!Files::IsSafePath(name)) return {};
    // In the content folder through Files, so that a link leading out of it
    // is refused like for every other content file.
    for (const char* extension : kExtensions) {
        const std::string resource = std::string(name) + extension;
        std::error_code error;
        if (Files::ContentExists(resource) && fs::is_regular_file(Files::ContentFolder() / resource, error))
            return Files::ContentFolder() / resource;
    }
    for (const char* extension : kExtensions) {
        fs::path file = generatedFolder / (std::string(name) + extension);
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file;
    }
    return {};
}

}  // namespace tw
