/*
 * Takes a frame through the renderer in a fixed order: clear, choose the target, draw the commands
 * in list order, then the pointers. Each command goes through DrawOne, which sets the clip and
 * hands the command to the drawer for its kind. The cube and cutout drawers share one Mesh, which
 * each clears before filling. clipped_ and clip_ shadow the renderer's clip rectangle to save
 * repeated SDL calls, so clip changes made here have to go through ClipTo and Unclip.
 */
#include "platform/backends/sdl/sdl_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/sdl_blur.h"
#include "platform/backends/sdl/sdl_cube.h"
#include "platform/backends/sdl/sdl_cutout.h"
#include "platform/backends/sdl/sdl_mesh.h"
#include "platform/backends/sdl/sdl_overdraw.h"
#include "platform/backends/sdl/sdl_pictures.h"
#include "platform/backends/sdl/sdl_shapes.h"
#include "platform/backends/sdl/sdl_text.h"
#include "platform/core/scene.h"
#include "platform/render/culling.h"
#include "platform/render/draw_list.h"
#include "platform/ui/screen_blur.h"

namespace tw {

namespace {

bool HasBlur(const DrawList& frame) {
    return std::any_of(frame.commands.begin(), frame.commands.end(),
                       [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Blur; });
}

// Whether the frame starts with a plain opaque rectangle over the whole
// canvas, which leaves nothing of a clear to see where the output is the
// canvas (a window's bars beside it still want clearing).
bool StartsCovered(const DrawList& frame) {
    if (frame.commands.empty()) return false;
    const DrawCommand& first = frame.commands.front();
    Rect extent;
    // The order matters: DrawnExtent fills `extent` before the bounds are read. Opacity is judged
    // on the rounded byte, so an alpha of 0.999 gives 255 and passes, while 0.998 gives 254 and
    // fails.
    return first.kind == DrawCommand::Kind::Quad && first.picture.empty() && !first.clipped &&
           first.cornerRadius <= 0 && (!first.fill.filled || first.fill.amount >= 1) &&
           ToSdlColor(first.color).a == 255 && first.world.b == 0 && first.world.c == 0 &&
           DrawnExtent(first, extent) && extent.x <= 0 && extent.y <= 0 &&
           extent.x + extent.width >= Screen::kWidth && extent.y + extent.height >= Screen::kHeight;
}

}  // namespace

SdlDrawing::SdlDrawing(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(renderer)),
      shapes_(std::make_unique<ShapeDrawer>()),
      blur_(std::make_unique<BlurPass>(renderer)),
      mesh_(std::make_unique<Mesh>()),
      overdraw_(std::make_unique<Overdraw>()) {}

// The renderer is borrowed and must still exist here, since SDL_DestroyRenderer frees a renderer's
// textures itself.
SdlDrawing::~SdlDrawing() {
    if (canvasTarget_) SDL_DestroyTexture(canvasTarget_);
}

void SdlDrawing::Draw(const DrawList& frame) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    Unclip();
    if (!StartsCovered(frame) || !OutputIsCanvas()) SDL_RenderClear(renderer_);
    bool viaCanvas = HasBlur(frame) && !OutputIsCanvas() && CanvasTarget();
    if (viaCanvas) {
        SDL_SetRenderTarget(renderer_, canvasTarget_);
        // Cleared even when the frame starts covered, because the texture is reused and still
        // holds the last picture drawn into it.
        SDL_RenderClear(renderer_);
    }
    DrawCommands(frame);
    if (viaCanvas) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvasTarget_, nullptr, nullptr);
    }
    SdlText::EndFrame();
}

void SdlDrawing::DrawCommands(const DrawList& frame) {
    // These point into `frame.commands`, so they are good only during this call; clearing first
    // drops those of the previous frame.
    pointers_.clear();
    // Must come before the first DrawOne, which asks for results by index, and after Draw has set
    // the target, since DrawsWholePixels reads the renderer's current scale.
    overdraw_->Find(frame, DrawsWholePixels(renderer_));
    for (size_t index = 0; index < frame.commands.size(); ++index) {
        const DrawCommand& command = frame.commands[index];
        if (command.kind == DrawCommand::Kind::Pointer) pointers_.push_back(&command);
        else DrawOne(command, index);
    }
    // The pointer is on top of everything, wherever it sits in the tree.
    for (const DrawCommand* pointer : pointers_) DrawOne(*pointer, frame.commands.size());
    drewPointer_ = !pointers_.empty();
    Unclip();
}

void SdlDrawing::DrawOne(const DrawCommand& command, size_t index) {
    using Kind = DrawCommand::Kind;
    if (command.kind == Kind::Blur) {
        Unclip();
        bool canRead = OutputIsCanvas() || SDL_GetRenderTarget(renderer_) == canvasTarget_;
        if (canRead && command.graphic && command.graphic->Type().IsA(ScreenBlur::StaticType()))
            blur_->Apply(static_cast<const ScreenBlur&>(*command.graphic), command.color.a);
        return;
    }
    ClipTo(command);
    // `clipped` has to be tested too: Unclip leaves the old numbers in clip_, so an unclipped
    // command following an empty clip would otherwise be dropped.
    if (command.clipped && (clip_[2] <= 0 || clip_[3] <= 0)) return;  // nothing of it shows
    switch (command.kind) {
        case Kind::Quad:
        case Kind::Pointer:
            shapes_->DrawQuad(renderer_, command, command.picture.empty() ? nullptr : pictures_->Get(command.picture),
                              overdraw_->Over(index, true), overdraw_->Over(index, false));
            break;
        case Kind::Text: SdlText::Draw(renderer_, command); break;
        case Kind::Cutout: DrawCutout(renderer_, command, *mesh_); break;
        case Kind::Cube: DrawCube(renderer_, command, *pictures_, *mesh_); break;
        case Kind::Blur: break;
    }
}

void SdlDrawing::ClipTo(const DrawCommand& command) {
    if (!command.clipped) {
        Unclip();
        return;
    }
    const SDL_Rect pixels = PixelClip(command.clip);
    // Negative sizes become 0, so a clip of x 10 and width -4 is stored with width 0 and DrawOne
    // skips the command.
    int rect[4] = {pixels.x, pixels.y, std::max(0, pixels.w), std::max(0, pixels.h)};
    // Equal numbers count only while clipped_ is set; after Unclip they are stale and the
    // rectangle must be sent to SDL again.
    if (clipped_ && std::equal(rect, rect + 4, clip_)) return;
    std::copy(rect, rect + 4, clip_);
    clipped_ = true;
    // SDL takes an empty rectangle as "no clip"; such commands are skipped
    // instead (see DrawOne).
    if (rect[2] > 0 && rect[3] > 0) {
        SDL_Rect r{rect[0], rect[1], rect[2], rect[3]};
        SDL_RenderSetClipRect(renderer_, &r);
    }
}

void SdlDrawing::Unclip() {
    if (!clipped_) return;
    clipped_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlDrawing::OutputIsCanvas() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == Screen::kPixelWidth && h == Screen::kPixelHeight;
}

SDL_Texture* SdlDrawing::CanvasTarget() {
    // Made on first need and then kept. Null when targets are unsupported or creation fails, in
    // which case Draw goes straight to the output and a later call tries again.
    if (!canvasTarget_ && SDL_RenderTargetSupported(renderer_))
        canvasTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Screen::kPixelWidth, Screen::kPixelHeight);
    return canvasTarget_;
}

}  // namespace tw
