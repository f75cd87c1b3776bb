// Mesh: what one shape (or one layer of it) draws, collected from polygons
// in a command's local units and mapped to the renderer's pixels (the
// canvas, y flipped). Triangles go to SDL_RenderGeometry; upright plain
// rectangles are filled as rectangles, which SDL's software renderer does
// many times faster than triangles. Buffers are kept, so a warm mesh
// allocates nothing.
#pragma once

#include <SDL.h>

#include <span>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/shape_geometry.h"

namespace tw {

SDL_Color ToSdlColor(Color color);

// A clip in canvas units (y up) as renderer pixels (y down), each edge to
// the nearest pixel: what the drawing cuts a command by.
SDL_Rect PixelClip(const Rect& clip);

// Whether `renderer` is SDL's software renderer drawing one canvas unit to
// one pixel, where plain shapes are filled pixel-exact.
bool DrawsWholePixels(SDL_Renderer* renderer);

class Mesh {
public:
    void Clear();

    // A convex polygon as a triangle fan. Points are mapped to the canvas
    // by `world` after moving them by `offset`; texture coordinates come
    // from where each point lies in `uvRect` (its top edge is v = 0).
    void AddConvex(const Polygon& polygon, const Affine& world, Rect uvRect, SDL_Color color,
                   Vec2 offset = {});
    // An upright rectangle in local units, mapped as AddConvex does; with
    // `plain` (no texture) filled as a rectangle where it stays upright on
    // screen.
    void AddRect(Rect rect, const Affine& world, Rect uvRect, SDL_Color color, Vec2 offset, bool plain);
    // `rect` with corners rounded by `radius` (clamped to half the shorter
    // side), `segments` pieces a corner, mapped as AddConvex does: three
    // bands and four corner fans, so no triangle spans the whole shape.
    // With `plain` (no texture), bands that stay upright on screen are
    // filled as rectangles.
    void AddRoundedRect(Rect rect, float radius, int segments, const Affine& world, Rect uvRect,
                        SDL_Color color, Vec2 offset, bool plain);
    // Whether plain rounded shapes that stay upright fill their corners row
    // by row in whole pixels instead of as fans: right for SDL's software
    // renderer at the canvas's own scale, which fills a triangle over its
    // whole bounding box, so a card's four fans cost more than its face.
    void SetCornerRows(bool on) { cornerRows_ = on; }
    // A quadrilateral given in canvas units, corners in order, with their
    // texture coordinates.
    void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], SDL_Color color);

    // Draws everything added, textured by `texture` when it is not null:
    // the rectangles first, then the triangles in the order added. Where
    // rectangles and triangles overlap they must be of one colour. On SDL's
    // software renderer the rectangles leave out the pixels of
    // `paintedOver` (renderer pixels), which opaque faces drawn later cover.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const SDL_Rect> paintedOver = {});

    // The pixels a plain opaque face of `rect` rounded by `radius` surely
    // paints over when drawn with corner rows (see SetCornerRows): up to two
    // rectangles, written into `cover`; returns how many (none when the
    // face is turned).
    static int PaintedOver(Rect rect, float radius, const Affine& world, SDL_Rect (&cover)[2]);

private:
    void AddVertex(Vec2 canvas, Vec2 uv, SDL_Color color);
    void SnapForSoftware(SDL_Renderer* renderer, std::span<const SDL_Rect> paintedOver);
    void AddUncovered(const SDL_Rect& rect);
    void AddStrips(const SDL_Rect& rect);
    bool TakesRects(bool plain, const Affine& world, SDL_Color color) const;
    void AddRoundedRows(Rect rect, float radius, const Affine& world, SDL_Color color, Vec2 offset);
    void AddPixels(int left, int top, int right, int bottom);
    Vec2 Uv(Vec2 local, Rect uvRect) const;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    static constexpr int kStripWidth = 15;  // pixels
    std::vector<SDL_FRect> rects_;  // renderer pixels, whole numbers
    std::vector<SDL_FRect> strips_;
    // Scratch of SnapForSoftware.
    std::vector<SDL_Rect> snapped_, covers_, inside_;
    std::vector<int> edges_;
    std::vector<std::pair<int, int>> spans_;
    SDL_Color rectColor_{};
    bool cornerRows_ = false;
    Polygon scratch_;
};

}  // namespace tw
