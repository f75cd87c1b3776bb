// A software renderer that draws into a canvas-sized picture in memory
// (720 x 1280, one pixel per canvas unit), so drawing tests need no display.
#pragma once

#include <SDL2/SDL.h>

#include "platform/core/math.h"
#include "platform/core/scene.h"

struct SoftwareCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(tw::Screen::kWidth),
                                                          static_cast<int>(tw::Screen::kHeight), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;

    SoftwareCanvas() { Clear(); }
    ~SoftwareCanvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void Clear() {
        if (!renderer) return;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // Makes what was drawn readable.
    void Finish() { SDL_RenderFlush(renderer); }

    // The pixel at column x, row y (from the top).
    SDL_Color At(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        SDL_Color c;
        SDL_GetRGBA(row[x], surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static bool Lit(SDL_Color c) { return c.r || c.g || c.b; }
    // Whether the centre of pixel (x, y) lies in `rect` (canvas units, y up).
    static bool Inside(const tw::Rect& rect, int x, int y) {
        return rect.Contains({x + 0.5f, tw::Screen::kHeight - (y + 0.5f)});
    }
};
