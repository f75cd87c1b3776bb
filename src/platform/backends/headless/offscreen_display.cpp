/*
 * Draws frames into a memory surface through SDL's software renderer and hands the result out as
 * pixels or a PNG. Create builds surface, renderer and drawer in that order; Present then updates
 * the surface, which later reads take directly. Saving needs both an opened font and at least one
 * drawn frame.
 */
#include "platform/backends/headless/offscreen_display.h"

#include <SDL.h>

#include "platform/backends/sdl/png_file.h"
#include "platform/backends/sdl/sdl_drawing.h"
#include "platform/backends/sdl/sdl_text.h"
#include "platform/core/scene.h"

namespace tw {

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::Create(std::string& error) {
    std::unique_ptr<OffscreenDisplay> display(new OffscreenDisplay);
    // No alpha channel: a screen is opaque, whatever blending does to alpha.
    display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(Screen::kWidth),
                                                       static_cast<int>(Screen::kHeight), 32, SDL_PIXELFORMAT_XRGB8888);
    if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    // Also catches a failed surface, since the renderer is then still null. Returning destroys the
    // half-built display, whose destructor skips whatever was not made.
    if (!display->renderer_) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    display->drawer_ = std::make_unique<SdlDrawing>(display->renderer_);
    return display;
}

OffscreenDisplay::~OffscreenDisplay() {
    // Uninstalls itself only if it is still the current display, so another one installed since
    // stays in place.
    if (Display::Current() == this) Display::Install(nullptr);
    // Goes in reverse order of creation: the drawer uses the renderer, and the renderer draws into
    // the surface.
    drawer_.reset();
    if (fontOpen_) SdlText::Close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenDisplay::OpenFont(const std::string& fontFile, std::string& error) {
    fontOpen_ = SdlText::Open(fontFile, error);
    // Kept so that SavePng can give the cause later.
    fontError_ = fontOpen_ ? "" : error;
    return fontOpen_;
}

void OffscreenDisplay::Present(const DrawList& frame) {
    // A skipped frame leaves the previous picture and hasFrame_ unchanged.
    if (!drawing_) return;
    drawer_->Draw(frame);
    SDL_RenderPresent(renderer_);
    hasFrame_ = true;
}

void OffscreenDisplay::ReadPixels(Pixels& out) const {
    out.Resize(surface_->w, surface_->h);
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.bytes.data(), out.Pitch());
}

bool OffscreenDisplay::SavePng(const std::string& path, std::string& error) const {
    if (!hasFrame_) {
        error = "no frame has been drawn yet (let one pass first: frames 1)";
        return false;
    }
    if (!fontOpen_) {
        error = "the picture would lack its text: " + fontError_;
        return false;
    }
    Pixels frame;
    ReadPixels(frame);
    return WritePng(path, frame, error);
}

}  // namespace tw
