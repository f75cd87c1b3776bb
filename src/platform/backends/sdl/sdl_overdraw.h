// Overdraw: where in a frame plain opaque faces paint over what was drawn
// before them, so the rectangles filled under them (the screen's own
// colour, a panel under its cards, an outline under its face) can leave
// those pixels out. Only for a renderer that draws canvas units as whole
// pixels without blending opaque colour: SDL's software renderer at the
// canvas's own scale, where every pixel filled costs its write.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

namespace tw {

class DrawList;
struct DrawCommand;

class Overdraw {
public:
    // Finds the faces of `frame`; none unless `wholePixels`.
    void Find(const DrawList& frame, bool wholePixels);
    // What is painted over the pixels of command `index`: by the faces of
    // later commands, and with `withOwn` by its own face too (over its
    // outline). A screen blur in between reads what lies under a face, so
    // faces after it do not count.
    std::span<const SDL_Rect> Over(size_t index, bool withOwn) const;

private:
    void AddFace(size_t index, const DrawCommand& command);

    std::vector<size_t> faceOf_;  // the command of each rectangle, in order
    std::vector<SDL_Rect> rects_;
    std::vector<size_t> blurs_;   // the blurs' commands, in order
};

}  // namespace tw
