/*
 * Draws a frame by walking its commands in list order, so later quads cover earlier ones, and
 * passes over commands that are not quads. Each quad's local corners go through the command's
 * world transform, are flipped to SDL's downward y axis and are sent as two triangles.
 */
#include "platform/sdl/sdl_drawing.h"

#include <SDL.h>

#include "platform/draw_list.h"
#include "platform/scene.h"

namespace tw {

namespace {

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::min(1.f, std::max(0.f, v)) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Vertex Vertex(const DrawCommand& cmd, float x, float y, SDL_Color color) {
    Vec2 p = cmd.world.Apply({x, y});
    return {{p.x, Screen::kHeight - p.y}, color, {0, 0}};
}

// A plain coloured rectangle, turned and scaled as the command says.
void DrawQuad(SDL_Renderer* renderer, const DrawCommand& cmd) {
    SDL_Color color = ToSdl(cmd.color);
    const Rect& l = cmd.local;
    SDL_Vertex v[4] = {Vertex(cmd, l.x, l.y, color), Vertex(cmd, l.x + l.width, l.y, color),
                       Vertex(cmd, l.x + l.width, l.y + l.height, color), Vertex(cmd, l.x, l.y + l.height, color)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (cmd.clipped) {
        // SDL places a clip by its top edge with y down, while the command gives the bottom edge
        // with y up, so both y and height come off the canvas height.
        SDL_Rect clip{static_cast<int>(cmd.clip.x), static_cast<int>(Screen::kHeight - cmd.clip.y - cmd.clip.height),
                      static_cast<int>(cmd.clip.width + 0.5f), static_cast<int>(cmd.clip.height + 0.5f)};
        SDL_RenderSetClipRect(renderer, &clip);
    }
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    // The clip is renderer state: left set, it would also cut the next unclipped quad.
    if (cmd.clipped) SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

void DrawFrame(SDL_Renderer* renderer, const DrawList& frame) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& cmd : frame.commands)
        if (cmd.kind == DrawCommand::Kind::Quad) DrawQuad(renderer, cmd);
}

}  // namespace tw
