// Text in the SDL backend: fonts found through fontconfig (or given with
// --font), measured and drawn with SDL_ttf, glyphs cached as textures.
#pragma once

#include <string>

struct SDL_Renderer;

namespace tw {

struct DrawCommand;

class SdlText {
public:
    // Opens the font (`fontFile`, or a CJK-capable one found through
    // fontconfig) and installs it as the text measurer. False, with a clear
    // message in `error` that names the packages to install, when none is
    // found.
    static bool Open(const std::string& fontFile, std::string& error);
    // Draws one Text command of the draw list.
    static void Draw(SDL_Renderer* renderer, const DrawCommand& text);
    // Frees cached glyphs not drawn for a while; call once a frame.
    static void EndFrame();
    // Frees everything (the renderer is going away).
    static void Close();
};

}  // namespace tw
