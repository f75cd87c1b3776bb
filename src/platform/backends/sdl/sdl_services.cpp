/*
 * Hands the core two callbacks backed by SDL, one that gives the per-user folder and one that
 * opens a URL.
 */
#include "platform/backends/sdl/sdl_services.h"

#include <SDL.h>

#include "platform/io/files.h"
#include "platform/io/system.h"

namespace tw {

void InstallSdlPerUserFolder() {
    Files::InstallPerUserFolder([]() -> std::filesystem::path {
        char* pref = SDL_GetPrefPath("Triword", "Triword");
        if (!pref) return {};
        // The path takes its own copy, so SDL's string can be freed before returning.
        std::filesystem::path folder = pref;
        SDL_free(pref);
        return folder;
    });
}

void InstallSdlOpener() {
    System::InstallOpener([](const std::string& url, std::string& error) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    });
}

}  // namespace tw
