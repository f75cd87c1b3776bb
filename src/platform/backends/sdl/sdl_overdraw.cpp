/*
 * Collects, for one frame, the pixel rectangles that opaque quads cover, and tells which of them
 * are painted over a given command. Find walks the commands in order, so its lists come out sorted
 * by command index, and Over can cut one contiguous run from them by binary search. The span Over
 * returns points into rects_, so it is good only until the next Find.
 */
#include "platform/backends/sdl/sdl_overdraw.h"

#include <algorithm>

#include "platform/backends/sdl/sdl_mesh.h"
#include "platform/render/draw_list.h"

namespace tw {

namespace {

bool IsOpaqueFace(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Quad && c.picture.empty() && (!c.fill.filled || c.fill.amount >= 1) &&
           ToSdlColor(c.color).a == 255;
}

}  // namespace

void Overdraw::Find(const DrawList& frame, bool wholePixels) {
    faceOf_.clear();
    rects_.clear();
    blurs_.clear();
    if (!wholePixels) return;
    for (size_t index = 0; index < frame.commands.size(); ++index) {
        const DrawCommand& command = frame.commands[index];
        if (command.kind == DrawCommand::Kind::Blur) blurs_.push_back(index);
        if (IsOpaqueFace(command)) AddFace(index, command);
    }
}

void Overdraw::AddFace(size_t index, const DrawCommand& command) {
    SDL_Rect cover[2];
    const int count = Mesh::PaintedOver(command.local, command.cornerRadius, command.world, cover);
    const SDL_Rect clip = PixelClip(command.clip);
    for (int k = 0; k < count; ++k) {
        SDL_Rect shown = cover[k];
        if (command.clipped && !SDL_IntersectRect(&cover[k], &clip, &shown)) continue;
        // Both lists grow together, so a position in one fits the other; a face with two
        // rectangles repeats its index.
        faceOf_.push_back(index);
        rects_.push_back(shown);
    }
}

std::span<const SDL_Rect> Overdraw::Over(size_t index, bool withOwn) const {
    auto first = withOwn ? std::lower_bound(faceOf_.begin(), faceOf_.end(), index)
                         : std::upper_bound(faceOf_.begin(), faceOf_.end(), index);
    auto blur = std::upper_bound(blurs_.begin(), blurs_.end(), index);
    // With faces at commands 1, 4 and 7 and a blur at 5, Over(1, false) gives only the rectangles
    // of 4.
    auto last = blur == blurs_.end() ? faceOf_.end() : std::lower_bound(first, faceOf_.end(), *blur);
    const auto begin = static_cast<size_t>(first - faceOf_.begin()), end = static_cast<size_t>(last - faceOf_.begin());
    return std::span<const SDL_Rect>(rects_).subspan(begin, end - begin);
}

}  // namespace tw
