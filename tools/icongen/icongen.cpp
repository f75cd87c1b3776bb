// triword_icongen: writes the game's icon in the sizes desktops ask for,
// laid out as an icon theme:
//   triword_icongen FOLDER NAME   → FOLDER/16x16/apps/NAME.png, ... 512x512
// The build runs it for the package; the same program always writes the
// same pictures.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "icon.h"
#include "platform/backends/sdl/png_file.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: triword_icongen FOLDER NAME\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path apps = folder / (side + "x" + side) / "apps";
        std::error_code made;
        std::filesystem::create_directories(apps, made);
        std::string error;
        if (made) error = "cannot create " + apps.string() + ": " + made.message();
        else tw::WritePng((apps / (std::string(argv[2]) + ".png")).string(), icongen::DrawIcon(size), error);
        if (!error.empty()) {
            std::cerr << "triword_icongen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
