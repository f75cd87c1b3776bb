// Cube: a three-dimensional cube drawn at its object's place, for puzzles
// in which the player turns one. Its turn is the object's full rotation:
// localEulerAngles composed with every parent's; turn it about world axes
// with q = Quaternion::AngleAxis(degrees, axis) * q and write back
// rect.localEulerAngles = q.EulerAngles(). It is seen straight on (no
// perspective) by a viewer looking along +z: faces that look away are not
// drawn, the others back to front, each a little darker the more it turns
// away.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"

namespace tw {

// The faces, by where they look before any turn: Front towards the viewer
// (-z), Back away (+z), Left (-x), Right (+x), Top (+y), Bottom (-y).
enum class CubeFace : int { Front, Back, Left, Right, Top, Bottom };

class Cube : public Graphic {
    TW_COMPONENT(Cube)
public:
    float edge = 100;  // local units
    // By CubeFace; a face without an entry is white.
    std::vector<Color> faceColors = std::vector<Color>(6, Color{1, 1, 1, 1});
    // By CubeFace, picture names under content/Images/; "" or no entry:
    // colour only. A picture is tinted by its face's colour.
    std::vector<std::string> facePictures = std::vector<std::string>(6);

    // One Cube command, unless fully transparent.
    void Draw(DrawList& list, const DrawState& state) const override;

    // The object's rotation composed with its parents' (the root's first).
    Quaternion WorldRotation() const;
    // The edge lengths on screen: edge times the scales of the object and
    // its parents, axis by axis.
    Vec3 WorldSize() const;
    Color FaceColor(CubeFace face) const;
    const std::string& FacePicture(CubeFace face) const;
};

// One face as seen on screen.
struct ProjectedFace {
    CubeFace face;
    // From the cube's centre, in canvas units: the corners that show the
    // picture's lower-left, lower-right, upper-right and upper-left.
    Vec2 corners[4];
    float depth;   // how far the face's centre is from the viewer (larger: behind)
    float facing;  // 1 looking straight at the viewer, towards 0 edge-on
};

// The faces of a cube of `size` turned by `rotation` that look at the
// viewer, back to front (at most three). Returns how many.
int ProjectCube(Quaternion rotation, Vec3 size, ProjectedFace (&out)[3]);

}  // namespace tw
