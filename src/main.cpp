// triword: the game's entry point.
#include <iostream>

#include "platform/app.h"

#ifndef TRIWORD_CONTENT_DIR
#define TRIWORD_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    tw::Options options;
    std::string error;
    if (!tw::ParseOptions(argc, argv, options, error)) {
        std::cerr << "triword: " << error << "\n";
        return 2;
    }
    for (const std::string& unknown : options.rest) {
        std::cerr << "triword: unknown option " << unknown << "\n";
        return 2;
    }
    if (!tw::SetUpEngine(options, TRIWORD_CONTENT_DIR)) return 2;
    // Until the start-up scene exists, the game opens on the demo scene.
    const std::string firstScene = "Demo";
    return options.headless ? tw::RunHeadless(options, firstScene) : tw::RunWindow(options, firstScene);
}
