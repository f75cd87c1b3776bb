#include "platform/app/app.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/save_writer.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"

namespace tw {

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
    std::filesystem::path content = options.content.empty() ? defaultContent : options.content;
    if (!std::filesystem::is_directory(content)) {
        Log::Error("the content folder " + content.string() + " does not exist");
        return false;
    }
    Files::SetContentFolder(content);
    if (!options.data.empty()) Files::SetDataFolder(options.data);
    Terms::LoadAll();
    InstallSceneLoader();
    SaveWriter::Start();
    return true;
}

}  // namespace tw
