// The headless backend: no window, a fixed 60 Hz clock, input from a script.
#include <fstream>
#include <iostream>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/headless/driver.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/system.h"

namespace tw {

int RunHeadless(const Options& options, const std::string& firstScene) {
    System::SetHeadless(true);
    if (!Scene::LoadNow(firstScene)) return 2;
    ScriptDriver driver(std::cout, std::cerr);
    int code;
    if (options.script.empty() || options.script == "-") {
        code = driver.Run(std::cin);
    } else {
        std::ifstream file(options.script);
        if (!file) {
            std::cerr << "cannot read the script " << options.script << "\n";
            return 2;
        }
        code = driver.Run(file);
    }
    Frame::Reset();
    return code;
}

}  // namespace tw
