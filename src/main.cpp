// triword: the game's entry point.
//
//   triword [--headless [--script FILE|-]] [--content DIR] [--data DIR] [--font FILE]
//           [--level S-L [--continue]] [--check [--verbose]]
//           [--level S-L --event PATH [--set NAME=VALUE]... [--give CARD]...]
//   triword --driver-help      the headless driver's commands (docs/driver.md)
//   triword --solve S-L [--content DIR] [--max-states N]
//   triword --headless --autoplay SEED [--steps N] [--guided] [--content DIR] [--data EMPTY_DIR]
#include <charconv>
#include <iostream>

#include "check/ContentCheck.h"
#include "data/GlobalData.h"
#include "data/PlayerData.h"
#include "engine/EventTrial.h"
#include "engine/InitSystem.h"
#include "engine/LevelEntry.h"
#include "platform/app/app.h"
#include "platform/backends/headless/driver.h"
#include "platform/backends/headless/headless_app.h"
#include "platform/backends/sdl/sdl_services.h"
#include "platform/backends/sdl/window_app.h"
#include "platform/io/crash_reports.h"
#include "platform/text/terms.h"
#include "solver/AutoPlayer.h"
#include "solver/SolveReport.h"

#ifndef TRIWORD_CONTENT_DIR
#define TRIWORD_CONTENT_DIR "content"
#endif

namespace {

// The options the game reads itself, beyond the engine's.
struct GameOptions {
    bool check = false;
    bool verbose = false;  // --check also says what it found sound: each board's fewest moves
    bool continueSave = false;
    int series = 0, level = 0;  // --level: straight into that level
};

bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--check") {
            out.check = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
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
    if (out.verbose && !out.check) {
        error = "--verbose goes with --check";
        return false;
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

// --- the level solver and the seeded player ---

struct SolverOptions {
    int solveSeries = 0, solveLevel = 0;  // --solve S-L
    SolveOptions solve;
    bool autoplay = false;
    AutoPlayOptions play;
};

bool ParseCount(const std::string& text, size_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

// Takes the solver's and the seeded player's options out of `rest`.
bool TakeSolverOptions(std::vector<std::string>& rest, SolverOptions& out, std::string& error) {
    std::vector<std::string> others;
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        const bool hasValue = i + 1 < rest.size();
        size_t count = 0;
        if (arg == "--solve") {
            if (!hasValue || !ParseLevelOption(rest[++i], out.solveSeries, out.solveLevel)) {
                error = "--solve needs a level as SERIES-LEVEL, for example --solve 1-1";
                return false;
            }
        } else if (arg == "--max-states" || arg == "--steps") {
            if (!hasValue || !ParseCount(rest[++i], count)) {
                error = arg + " needs a positive number";
                return false;
            }
            (arg == "--steps" ? out.play.steps : out.solve.maxStates) = count;
        } else if (arg == "--guided") {
            out.play.guided = true;
        } else if (arg == "--autoplay") {
            if (!hasValue || !ParseCount(rest[++i], count) || count > UINT32_MAX) {
                error = "--autoplay needs a seed, a positive number";
                return false;
            }
            out.autoplay = true;
            out.play.seed = static_cast<uint32_t>(count);
        } else {
            others.push_back(arg);
        }
    }
    rest = std::move(others);
    return true;
}

// Runs --solve or --autoplay when asked; false when neither was.
bool RunSolverOptions(const SolverOptions& solver, const tw::Options& options, int& code) {
    if (solver.solveLevel != 0) {
        SolveResult result = SolveLevel(solver.solveSeries, solver.solveLevel, solver.solve);
        PrintSolveResult(result, std::cout);
        code = !result.failure.empty() ? 2 : SolveProblems(result).empty() ? 0 : 1;
        return true;
    }
    if (solver.play.guided && !solver.autoplay) {
        std::cerr << "triword: --guided goes with --autoplay SEED\n";
        code = 2;
        return true;
    }
    if (solver.autoplay) {
        if (!options.headless) {
            std::cerr << "triword: --autoplay goes with --headless\n";
            code = 2;
        } else {
            code = RunAutoPlay(solver.play, options.data, std::cout);
        }
        return true;
    }
    return false;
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
    EventTrial trial;
    std::string error;
    tw::InstallSdlPerUserFolder();
    SolverOptions solver;
    if (!tw::ParseOptions(argc, argv, options, error) || !ParseEventTrialOptions(options.rest, trial, error) ||
        !TakeSolverOptions(options.rest, solver, error) ||
        !ParseGameOptions(options.rest, game, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    if (options.driverHelp) {
        tw::ScriptDriver::PrintCommandTable(std::cout);
        return 0;
    }
    if (!tw::SetUpEngine(options, TRIWORD_CONTENT_DIR)) return 2;
    if (game.check) return CheckContent(std::cout, game.verbose) ? 0 : 1;
    if (int code = 0; RunSolverOptions(solver, options, code)) return code;
    if (!CheckEventTrial(trial, game.level != 0, game.continueSave, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    SetEventTrial(trial);
    if (!tw::LockDataFolder()) return 2;
    // Reports are for the game's own runs: a crash of the designer's tools
    // above stays out of the player's data folder.
    tw::CrashReports::Install(GlobalData::Version);
    tw::CrashReports::NoticeNewReports();

    // Players never see the developer log; headless runs and designers
    // trying an event keep it.
    InitSystem::switchOffDeveloperLog = !options.headless && !trial.Wanted();
    std::string firstScene = kStartUpSceneName;
    if (game.level != 0) {
        if (!GoStraightToLevel(game)) return 2;
        firstScene = kLevelSceneName;
    }
    return options.headless ? tw::RunHeadless(options, firstScene) : tw::RunWindow(options, firstScene);
}
