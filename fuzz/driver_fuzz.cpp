// Driver scripts (ScriptDriver::Run): any script runs on a tiny scene
// without a crash. No offscreen display is installed, so `shot` writes no
// file. The test aid `crash` is left out: it crashes on purpose.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "platform/backends/headless/driver.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"

namespace {

// Ten seconds of game time at most per `frames` or `wait`: an input must
// stay quick, and counts beyond what the driver can run are its own check.
constexpr double kMostFrames = 600, kMostSeconds = 10;

// Whether the line is a long wait or a `crash` (the words of a line as the
// driver splits them: the command, then the rest).
bool IsLeftOut(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos) return false;
    const size_t space = line.find_first_of(" \t", start);
    std::string command = line.substr(start, space == std::string::npos ? space : space - start);
    command.erase(command.find_last_not_of('\r') + 1);  // the driver trims a line's end
    if (command == "crash") return true;
    if (command != "frames" && command != "wait") return false;
    const double count = space == std::string::npos ? 0 : std::strtod(line.c_str() + space, nullptr);
    return !std::isfinite(count) || count > (command == "frames" ? kMostFrames : kMostSeconds);
}

// The script without its long waits and crashes.
std::string QuickScript(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string script, line;
    while (std::getline(in, line))
        if (!IsLeftOut(line)) script += line + "\n";
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::Log::SetEnabled(false);
    tw::Files::SetContentFolder(TRIWORD_FUZZ_DIR "/driver");
    tw::InstallSceneLoader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    tw::Frame::Reset();
    if (!tw::Scene::LoadNow("Tiny")) fuzz::Fail("the tiny scene does not load");
    std::istringstream script(QuickScript(fuzz::Text(data, size)));
    tw::ScriptDriver(fuzz::Discard(), fuzz::Discard()).Run(script);
    return 0;
}
