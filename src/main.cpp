// triword: the game's entry point.
//
//   triword [--headless [--script FILE|-]] [--content DIR] [--data DIR] [--font FILE]
//           [--level S-L [--continue]] [--check]
#include <iostream>

#include "check/ContentCheck.h"
#include "data/PlayerData.h"
#include "engine/InitSystem.h"
#include "engine/LevelEntry.h"
#include "platform/app/app.h"
#include "platform/backends/headless/headless_app.h"
#include "platform/backends/sdl/sdl_services.h"
#include "platform/backends/sdl/window_app.h"
#include "platform/text/terms.h"

#ifndef TRIWORD_CONTENT_DIR
#define TRIWORD_CONTENT_DIR "content"
#endif

namespace {

// The options the game reads itself, beyond the engine's.
struct GameOptions {
    bool check = false;
    bool continueSave = false;
    int series = 0, level = 0;  // --level: straight into that level
};

bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--check") {
            out.check = true;
        } else if (arg == "--continue") {
            out.continueSave = true;
        } else if (arg == "--level") {
            if (i + 1 >= args.size() || !ParseLevelOption(args[++i], out.series, out.level)) {
                error = "--level needs a level as SERIES-LEVEL, for example --level 1-1";
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (out.continueSave && out.level == 0) {
        error = "--continue goes with --level S-L";
        return false;
    }
    return true;
}

// Going straight into a level skips the start-up scene, so this does its
// part: loads (and brings up to date) the player's record and shows the
// game in the record's language.
void LoadRecord() {
    PlayerData::OldPlayerDataToNewPlayerData();
    tw::Terms::SetLanguage(PlayerData::Create()->language);
}

// --level S-L [--continue]. A continue is judged on the record as it was
// left, before LoadRecord's migration writes it back, so a refused one
// leaves the file as it is: starting the level new instead would wipe the
// save of the level the player left.
bool GoStraightToLevel(const GameOptions& game) {
    if (game.continueSave) {
        const std::string why = WhyNotContinuable(game.series, game.level);
        if (!why.empty()) {
            std::cerr << "triword: --continue: " << why << "\n";
            return false;
        }
    }
    LoadRecord();
    return SetCurrentLevel(game.series, game.level, game.continueSave);
}

}  // namespace

int main(int argc, char** argv) {
    tw::Options options;
    GameOptions game;
    std::string error;
    tw::InstallSdlPerUserFolder();
    if (!tw::ParseOptions(argc, argv, options, error) || !ParseGameOptions(options.rest, game, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    if (!tw::SetUpEngine(options, TRIWORD_CONTENT_DIR)) return 2;
    if (game.check) return CheckContent(std::cout) ? 0 : 1;

    // Players never see the developer log; headless runs keep it.
    InitSystem::switchOffDeveloperLog = !options.headless;
    std::string firstScene = kStartUpSceneName;
    if (game.level != 0) {
        if (!GoStraightToLevel(game)) return 2;
        firstScene = kLevelSceneName;
    }
    return options.headless ? tw::RunHeadless(options, firstScene) : tw::RunWindow(options, firstScene);
}
