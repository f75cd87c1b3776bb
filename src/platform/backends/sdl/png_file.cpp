/*
 * Moves pixels between picture files and a Pixels buffer, with an SDL surface as the go-between in
 * both directions.
 */
#include "platform/backends/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace tw {

bool ReadPng(const std::string& path, Pixels& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    // Palette, grey and RGB pictures all become bytes in R, G, B, A order here, so the rows can be
    // copied unchanged.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return false;
    }
    // Reached after both loading and converting worked, so a failed read leaves `out` as it was.
    out.Resize(rgba->w, rgba->h);
    // Copied row by row because the surface may pad its rows, making its pitch larger than that of
    // `out`.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.bytes[static_cast<size_t>(y) * out.Pitch()],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, out.Pitch());
    SDL_FreeSurface(rgba);
    return true;
}

bool WritePng(const std::string& path, const Pixels& pixels, std::string& error) {
    // SDL only reads the buffer here, whatever the signature says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.bytes.data()), pixels.width,
                                                              pixels.height, 32, pixels.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    // Frees the surface but not the pixels, which still belong to the caller.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace tw
