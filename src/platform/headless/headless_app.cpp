// The headless backend: no window, a fixed 60 Hz clock, input from a script,
// frames drawn offscreen for `shot`.
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/app.h"
#include "platform/frame.h"
#include "platform/headless/driver.h"
#include "platform/headless/offscreen_display.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/system.h"

namespace tw {

int RunHeadless(const Options& options, const std::string& firstScene) {
    System::SetHeadless(true);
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
