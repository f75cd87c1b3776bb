// Graphic: a component that draws something in its object's rectangle
// (images, labels). It is also what the pointer hits.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tw {

class DrawList;
struct DrawState;

class Graphic : public Component {
    TW_COMPONENT(Graphic)
public:
    Graphic() : Component(RoleGraphic) {}
    Color color{1, 1, 1, 1};
    // The renderer's own opacity, multiplied with color.a and the groups'.
    float alpha = 1;
    // Whether the pointer can hit this graphic.
    bool raycastTarget = true;

    void SetAlpha(float a) { alpha = a; }
    float GetAlpha() const { return alpha; }

    // Appends this graphic's draw commands.
    virtual void Draw(DrawList&, const DrawState&) const {}
    // Whether a point (canvas units) hits it; by default its rectangle.
    virtual bool Hits(Vec2 canvasPoint) const;
};

// Opacity and pointer blocking of a whole subtree.
class Group : public Component {
    TW_COMPONENT(Group)
public:
    Group() : Component(RoleGroup) {}
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Its own draw layer. With overrideSorting, the subtree is drawn in the
// order of sortingOrder across the screen (higher on top). A disabled canvas
// hides its subtree from drawing and from the pointer while the object stays
// active.
class Canvas : public Component {
    TW_COMPONENT(Canvas)
public:
    Canvas() : Component(RoleCanvas) {}
    bool overrideSorting = false;
    int sortingOrder = 0;
};

// Cuts the drawing and the pointer of its subtree to its rectangle.
class Clip : public Component {
    TW_COMPONENT(Clip)
public:
    Clip() : Component(RoleClip) {}
};

}  // namespace tw
