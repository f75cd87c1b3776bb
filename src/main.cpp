// triword: the game's entry point.
//
//   triword [--headless [--script FILE|-]] [--content DIR] [--data DIR] [--font FILE]
//           [--level S-L [--continue]] [--check]
//           [--level S-L --event PATH [--set NAME=VALUE]... [--give CARD]...]
//   triword --driver-help      the headless driver's commands (docs/driver.md)
#include <iostream>

#include "check/ContentCheck.h"
#include "data/PlayerData.h"
#include "engine/EventTrial.h"
#include "engine/InitSystem.h"
#include "engine/LevelEntry.h"
#include "platform/app/app.h"
#include "platform/backends/headless/driver.h"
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

}  // namespace

int main(int argc, char** argv) {
    tw::Options options;
    GameOptions game;
    EventTrial trial;
    std::string error;
    tw::InstallSdlPerUserFolder();
    if (!tw::ParseOptions(argc, argv, options, error) || !ParseEventTrialOptions(options.rest, trial, error) ||
        !ParseGameOptions(options.rest, game, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    if (options.driverHelp) {
        tw::ScriptDriver::PrintCommandTable(std::cout);
        return 0;
    }
    if (!tw::SetUpEngine(options, TRIWORD_CONTENT_DIR)) return 2;
    if (game.check) return CheckContent(std::cout) ? 0 : 1;
    if (!CheckEventTrial(trial, game.level != 0, game.continueSave, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    SetEventTrial(trial);

    // Players never see the developer log; headless runs and designers
    // trying an event keep it.
    InitSystem::switchOffDeveloperLog = !options.headless && !trial.Wanted();
    std::string firstScene = kStartUpSceneName;
    if (game.level != 0) {
        LoadRecord();
        SetCurrentLevel(game.series, game.level, game.continueSave);
        firstScene = kLevelSceneName;
    }
    return options.headless ? tw::RunHeadless(options, firstScene) : tw::RunWindow(options, firstScene);
}
