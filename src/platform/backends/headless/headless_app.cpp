// The headless backend: no window, a fixed 60 Hz clock, input from a script,
// frames drawn offscreen for `shot`.
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/backends/headless/headless_app.h"

#include "platform/backends/headless/driver.h"
#include "platform/backends/headless/offscreen_display.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace tw {

int RunHeadless(const Options& options, const std::string& firstScene) {
    // Without the screen or its font, scripts that take no picture still
    // run, after one error; `shot` then says why it cannot.
    std::string error;
    std::unique_ptr<OffscreenDisplay> display = OffscreenDisplay::Create(error);
    if (display) {
        if (!display->OpenFont(options.font, error)) Log::Error(error);
        Display::Install(display.get());
    } else {
        Log::Error(error);
    }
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
