// TextDrawer: turns one Text command of the draw list into glyph quads on
// an SDL renderer whose logical size is the canvas.
//
// Each character's glyph picture (from the GlyphAtlas) is stretched over
// its part of the character's mesh quad (see text_mesh.h), so effects that
// recolour or move the quads recolour and move the glyphs; the corners go
// through the command's world matrix, so turned and scaled labels draw
// turned and scaled. The outline comes first: the glyphs in the outline
// colour, moved by (±x, ±y) of its distance. Unturned text whose outline is
// opaque and moves whole texels takes each glyph's outline picture from the
// atlas instead (one quad for the four copies, the same pixels). Pictures
// are taken from the atlas in the colour they are drawn in where a glyph's
// corners share one (the same pixels, blended faster). The command's clip
// cuts it all.
// Glyphs are rendered at the renderer's resolution (a canvas unit may cover
// more or less than a pixel of a window), and unturned, unscaled text is
// moved to whole pixels, so it stays sharp.
// Buffers are kept from call to call: drawing a still screen allocates
// nothing.
#pragma once

#include <vector>

#include "platform/backends/sdl/glyph_atlas.h"
#include "platform/text/text_mesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace tw {

struct DrawCommand;
class TextMeasurer;

class TextDrawer {
public:
    explicit TextDrawer(GlyphAtlas& atlas);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // Draws `text`; `measurer` is the one its layout was made with.
    void Draw(SDL_Renderer* renderer, const DrawCommand& text, const TextMeasurer& measurer);

private:
    struct GlyphQuad {
        SDL_Texture* texture;
        TextVertex corners[kTextQuadCorners];  // local units, colour before fading
        float u0, v0, u1, v1;
        bool inked = false;  // the picture is in the colour drawn, tinted by nothing but its alpha
    };

    void CollectGlyphs(SDL_Renderer* renderer, const DrawCommand& text);
    // Queues a quad moved by `offset`, in `color` or (when null) its own.
    void Append(SDL_Renderer* renderer, const DrawCommand& text, const GlyphQuad& quad, Vec2 offset,
                const Color* color, float fade);
    void Flush(SDL_Renderer* renderer);

    GlyphAtlas& atlas_;
    std::vector<TextVertex> boxes_;  // the mesh as built
    std::vector<TextVertex> mesh_;   // the mesh after the effects
    std::vector<GlyphQuad> quads_;
    std::vector<GlyphQuad> outlines_;  // outline pictures
    std::vector<GlyphQuad> copied_;    // glyphs whose outline is four copies
    std::vector<SDL_Vertex> vertices_;  // the batch for one texture
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
};

}  // namespace tw
