// Start-up of the engine: command-line options, folders, terms and the
// scene loader. The main loops are the backends' (RunHeadless, RunWindow).
#pragma once

#include <string>
#include <vector>

namespace tw {

struct Options {
    bool headless = false;
    bool driverHelp = false;  // print the headless driver's commands and stop
    std::string script;   // headless: the script file, "-" for standard input
    std::string content;  // the content folder ("": the built-in default)
    std::string data;     // the private data folder ("": the per-user default)
    std::string font;     // a font file to use instead of the one found
    std::vector<std::string> rest;  // options the game reads itself
};

// Parses the engine's options; anything else is left in `rest`. False with
// `error` set when an option lacks its value.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

// Sets the folders, loads the terms, installs the scene loader and starts
// the save writer (saves are written off the main thread from then on). An
// installed program reads its content and sounds from its share folder
// (game_folders.h), one run from a build `defaultContent` and the build's
// sounds; --content wins over both. False when the content folder is
// missing.
bool SetUpEngine(const Options& options, const std::string& defaultContent);

// Makes this process the only game on its data folder until it ends
// (DataFolderLock); call it once, after SetUpEngine, before the record is
// read.
// False, with the reason on standard error, when another copy of the game
// already runs on the folder. A folder that cannot be locked at all (a
// file system without locks, say) is logged and the game runs unlocked.
bool LockDataFolder();

}  // namespace tw
