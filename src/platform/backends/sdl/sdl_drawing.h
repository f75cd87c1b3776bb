// SdlDrawing: turns each frame's draw list into pixels with one SDL
// renderer, the same way for the window and for the headless picture. It
// keeps what the renderer needs from frame to frame: picture textures,
// geometry buffers, the blur's buffers.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

class DrawList;
struct DrawCommand;
class PictureCache;
class ShapeDrawer;
class BlurPass;
class Mesh;
class Overdraw;

class SdlDrawing {
public:
    // Draws with `renderer`, whose logical size is the canvas (720 x 1280).
    explicit SdlDrawing(SDL_Renderer* renderer);
    ~SdlDrawing();
    SdlDrawing(const SdlDrawing&) = delete;
    SdlDrawing& operator=(const SdlDrawing&) = delete;

    // Clears to black (unless the frame starts with an opaque screen over
    // an output of the canvas's size) and draws the frame back to front,
    // each command in its clip, the game's pointer last of all. When the renderer's output
    // is not the canvas's own size (a window), a frame with a screen blur is
    // first drawn at canvas size and then stretched over the output, so
    // the blur sees the same pixels everywhere.
    void Draw(const DrawList& frame);

    // Whether the last frame drew the game's own pointer.
    bool DrewPointer() const { return drewPointer_; }

private:
    void DrawCommands(const DrawList& frame);
    // `index`: the command's place in the frame (past its end for the
    // pointer, drawn last).
    void DrawOne(const DrawCommand& command, size_t index);
    void ClipTo(const DrawCommand& command);
    void Unclip();
    bool OutputIsCanvas() const;
    SDL_Texture* CanvasTarget();

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<ShapeDrawer> shapes_;
    std::unique_ptr<BlurPass> blur_;
    std::unique_ptr<Mesh> mesh_;
    std::unique_ptr<Overdraw> overdraw_;
    SDL_Texture* canvasTarget_ = nullptr;
    std::vector<const DrawCommand*> pointers_;
    bool clipped_ = false;
    int clip_[4] = {0, 0, 0, 0};  // x, y, w, h in renderer pixels (y down)
    bool drewPointer_ = false;
};

}  // namespace tw
