// triword_soundgen: writes the game's sounds as WAV files into a folder:
//   triword_soundgen FOLDER     → FOLDER/Game.wav, FOLDER/AnswerUp.wav, ...
// The build runs it; the same program always writes the same bytes.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "effects.h"
#include "music.h"
#include "wav_file.h"

namespace {

struct NamedSound {
    const char* name;  // the resource "Audio/<name>"
    soundgen::Sound (*make)();
};

constexpr NamedSound kSounds[] = {
    {"Game", soundgen::GameMusic},
    {"AnswerUp", soundgen::AnswerUp},
    {"AnswerDown", soundgen::AnswerDown},
    {"Key", soundgen::KeyLoop},
    {"Answer_Error", soundgen::AnswerError},
    {"Answer_Correct", soundgen::AnswerCorrect},
    {"ButtonCLick", soundgen::ButtonClick},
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
        if (!soundgen::WriteWav(folder / (std::string(sound.name) + ".wav"), sound.make(), error)) {
            std::cerr << "triword_soundgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
