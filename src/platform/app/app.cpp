/*
 * Takes the program from its command line to the point where the saved record may be read.
 * ParseOptions fills Options, SetUpEngine turns them into folders and starts the services that
 * rely on them, and LockDataFolder then claims the data folder chosen there, so it has to come
 * last.
 */
#include "platform/app/app.h"

#include <filesystem>
#include <iostream>

#include "platform/app/game_folders.h"
#include "platform/audio/sound_files.h"
#include "platform/core/log.h"
#include "platform/io/data_lock.h"
#include "platform/io/files.h"
#include "platform/io/save_writer.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"

namespace tw {

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Steps past the value so that the loop does not read it as an option. Whatever follows is
        // taken, even another option: "--script --headless" names a script "--headless". When
        // "--font" comes last, the error is "--font needs a value".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") options.headless = true;
        else if (arg == "--driver-help") options.driverHelp = true;
        else if (arg == "--script") { if (!value(options.script)) return false; }
        else if (arg == "--content") { if (!value(options.content)) return false; }
        else if (arg == "--data") { if (!value(options.data)) return false; }
        else if (arg == "--font") { if (!value(options.font)) return false; }
        else options.rest.push_back(arg);
    }
    return true;
}

bool SetUpEngine(const Options& options, const std::string& defaultContent) {
    const std::filesystem::path installed = InstalledShareFolder(RunningProgram());
    // Independent of --content, which replaces the content folder alone: an installed program
    // keeps its installed sounds.
    if (!installed.empty()) SoundFiles::SetGeneratedFolder(installed / "sounds");
    std::filesystem::path content = !options.content.empty() ? std::filesystem::path(options.content)
                                    : !installed.empty()     ? installed / "content"
                                                             : std::filesystem::path(defaultContent);
    if (!std::filesystem::is_directory(content)) {
        Log::Error("the content folder " + content.string() + " does not exist");
        return false;
    }
    // Folders first, so that the terms, the scene loader and the save writer start with the chosen
    // ones in place.
    Files::SetContentFolder(content);
    if (!options.data.empty()) Files::SetDataFolder(options.data);
    Terms::LoadAll();
    InstallSceneLoader();
    SaveWriter::Start();
    return true;
}

bool LockDataFolder() {
    // Never destroyed, so held until the process ends (the kernel releases
    // it however that is): a destructor at exit would let it go before the
    // save writer's last wait, and a second copy could read the record
    // while the newest one is still being written.
    static const DataFolderLock& lock = *new DataFolderLock(Files::DataFolder());
    // The lock is made on the first call only; a later call answers from the same object.
    switch (lock.GetState()) {
    case DataFolderLock::State::Held:
        return true;
    case DataFolderLock::State::Unavailable:
        Log::Error("the data folder is not locked against a second copy of the game: " + lock.Problem());
        return true;
    case DataFolderLock::State::HeldByAnother:
        break;
    }
    // A holder of 0 stands for an unknown process and is left out of the message.
    const std::string holder = lock.Holder() ? " (process " + std::to_string(lock.Holder()) + ")" : "";
    // With an error code the call reports failure instead of throwing, and the message falls back
    // to the path as it was set.
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::absolute(Files::DataFolder(), unknown);
    std::cerr << "triword: another copy of the game" << holder << " is running on the data folder "
              << (unknown ? Files::DataFolder() : folder).string()
              << "; close it first, so that the two do not write over each other's saves\n";
    return false;
}

}  // namespace tw
