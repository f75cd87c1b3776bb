// triword_soundgen: writes the game's sounds as Ogg Vorbis files into a
// folder:
//   triword_soundgen FOLDER     → FOLDER/Game.ogg, FOLDER/AnswerUp.ogg, ...
// The build runs it; the same program always writes the same bytes.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "effects.h"
#include "music.h"
#include "ogg_file.h"

namespace {

struct NamedSound {
    const char* name;  // the resource "Audio/<name>"
    soundgen::Sound (*make)();
    float quality;     // Vorbis quality, see WriteOgg
};

// The music is most of the game's size; at 0.3 the soft piece takes about
// 45 kbit/s and stays clean. The effects are a few kilobytes whatever their
// quality, so they keep more of their sharp attacks.
constexpr float kMusicQuality = 0.3f, kEffectQuality = 0.8f;

constexpr NamedSound kSounds[] = {
    {"Game", soundgen::GameMusic, kMusicQuality},
    {"AnswerUp", soundgen::AnswerUp, kEffectQuality},
    {"AnswerDown", soundgen::AnswerDown, kEffectQuality},
    {"Key", soundgen::KeyLoop, kEffectQuality},
    {"Answer_Error", soundgen::AnswerError, kEffectQuality},
    {"Answer_Correct", soundgen::AnswerCorrect, kEffectQuality},
    {"ButtonCLick", soundgen::ButtonClick, kEffectQuality},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: triword_soundgen FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::cerr << "triword_soundgen: cannot create " << folder.string() << ": " << made.message() << "\n";
        return 1;
    }
    for (const NamedSound& sound : kSounds) {
        std::string error;
        if (!soundgen::WriteOgg(folder / (std::string(sound.name) + ".ogg"), sound.make(), sound.quality, error)) {
            std::cerr << "triword_soundgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
