// RotateCube: four direction buttons turn a three-dimensional cube about
// the world's axes, one degree a frame (whatever the frame's length) while
// a button is held; releasing it stops the cube in the same frame. Bind
// each button's press to Rotate_Up/Down/Left/Right and its release to
// RotateClear (a PointerTrigger). Left turns the front face towards the
// left, Up towards the top. On a desktop the arrow keys held turn it too,
// while no button is held.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class RotateCube : public tw::Component {
    TW_COMPONENT(RotateCube)
public:
    enum class CubeRotateDirection : int { Null, Left, Right, Up, Down };

    tw::Ref<tw::Node> cubeObj;  // template data: the object turned
    float degreesPerFrame = 1;  // template data
    CubeRotateDirection cubeRotateDirection = CubeRotateDirection::Null;

    void Rotate_Up();
    void Rotate_Down();
    void Rotate_Left();
    void Rotate_Right();
    void RotateClear();
    // Turns the cube by these angles (degrees, applied z, then x, then y)
    // about the world's axes, whatever the cube and its parents are turned.
    void CubeRotate(tw::Vec3 p_direction);

protected:
    void Update() override;

private:
    CubeRotateDirection HeldDirection() const;
};
