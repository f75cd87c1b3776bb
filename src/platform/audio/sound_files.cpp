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
    const fs::path* folders[] = {&Files::ContentFolder(), &generatedFolder};
    for (const fs::path* folder : folders) {
        for (const char* extension : kExtensions) {
            fs::path file = *folder / (std::string(name) + extension);
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
        }
    }
    return {};
}

}  // namespace tw
