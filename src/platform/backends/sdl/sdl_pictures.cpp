/*
 * Turns picture names into textures and remembers each result by name, failures included. Get
 * answers from the map and calls Load on a miss; Load has FindPictureFile settle the path, then
 * decodes the file and makes the texture. SDL destroys a renderer's textures along with it, so the
 * cache has to be destroyed before its renderer.
 */
#include "platform/backends/sdl/sdl_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace tw {

namespace {

bool HasEnding(const std::string& name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // The dot must come after the last slash: "UI/Panel.png" has an ending, "UI.old/Panel" has
    // none.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// The content file that holds the picture, or "" (with `why`) when none does.
std::string FindPictureFile(const std::string& name, std::string& why) {
    std::string base = "Images/" + name;
    if (name.empty() || !Files::IsSafePath(base)) {
        why = "the name would leave the content folder";
        return "";
    }
    if (HasEnding(name)) {
        if (Files::ContentExists(base)) return base;
        why = "there is no file " + base;
        return "";
    }
    // The order matters: when both files exist, the .png is taken.
    for (const char* ending : {".png", ".jpg"})
        if (Files::ContentExists(base + ending)) return base + ending;
    why = "there is no file " + base + ".png (or .jpg)";
    return "";
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* PictureCache::Get(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string key(name);
    SDL_Texture* texture = Load(key);
    // A null is stored too, so a bad name costs one search and one logged error, not one per
    // frame.
    textures_.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& name) const {
    std::string why;
    std::string file = FindPictureFile(name, why);
    SDL_Texture* texture = nullptr;
    if (!file.empty()) {
        SDL_Surface* surface = IMG_Load((Files::ContentFolder() / file).string().c_str());
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        // IMG_GetError reads SDL's own error, so this covers a failed decode and a failed texture
        // alike.
        if (!texture) why = "cannot read " + file + ": " + IMG_GetError();
    }
    if (!texture) {
        Log::Error("picture \"" + name + "\": " + why + "; it is drawn as plain colour");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace tw
