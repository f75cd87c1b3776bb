// Pictures: the images under content/Images/ as textures of one renderer,
// loaded through SDL_image on first use and kept while the renderer lives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture of picture `name`: "UI/Panel" is content/Images/UI/Panel.png
    // (or .jpg; a name that has its own ending is taken as it is). Null when
    // there is none: a missing or unreadable file, or a name that would
    // leave the content folder; the first time, one error names it and why.
    SDL_Texture* Get(std::string_view name);

private:
    SDL_Texture* Load(const std::string& name) const;

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: cannot be had
};

}  // namespace tw
