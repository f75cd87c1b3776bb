// PointerImage: the game's own mouse pointer, a picture whose top-left
// corner (its hot spot) follows the mouse. It is drawn over everything,
// wherever it sits in the tree, is never clipped and never takes the
// pointer; while one shows, the window hides the system's pointer.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace tw {

class PointerImage : public Graphic {
    TW_COMPONENT(PointerImage)
public:
    PointerImage() { raycastTarget = false; }

    // A picture under content/Images/ ("": a plain colour square), drawn at
    // its object's size.
    std::string picture;

    // One Pointer command at the mouse's position (Input::PointerPosition(0)).
    void Draw(DrawList& list, const DrawState& state) const override;
    bool Hits(Vec2) const override { return false; }
};

}  // namespace tw
