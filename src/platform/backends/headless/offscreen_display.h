// OffscreenDisplay: the headless backend's screen. Frames are drawn by SDL's
// software renderer into a 720 x 1280 opaque picture in memory (no video
// device, no window), with the window's own drawing code and font, so a
// saved frame is what a window would show.
#pragma once

#include <memory>
#include <string>

#include "platform/render/display.h"
#include "platform/render/pixels.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace tw {

class SdlDrawing;

class OffscreenDisplay : public Display {
public:
    // Null, with the reason in `error`, when SDL cannot make the picture or
    // its renderer.
    static std::unique_ptr<OffscreenDisplay> Create(std::string& error);
    ~OffscreenDisplay() override;

    // Opens the font a window would use (`fontFile`, or one found through
    // fontconfig) and measures text with it, as the window does. Without
    // it, frames have no text and SavePng refuses.
    bool OpenFont(const std::string& fontFile, std::string& error);

    // Whether the frames presented from now on are drawn (they are by
    // default). The driver skips the frames nobody can save.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    void Present(const DrawList& frame) override;

    // Whether a frame has been drawn yet.
    bool HasFrame() const { return hasFrame_; }
    // The last frame drawn, as RGBA (alpha 255).
    void ReadPixels(Pixels& out) const;
    // Saves the last frame drawn as a PNG at `path` (as given). False, with
    // the reason, when there is none yet, the font is missing or the file
    // cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    OffscreenDisplay() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawing> drawer_;
    bool drawing_ = true;
    bool hasFrame_ = false;
    bool fontOpen_ = false;
    std::string fontError_ = "no font has been opened";
};

}  // namespace tw
