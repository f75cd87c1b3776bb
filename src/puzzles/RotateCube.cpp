/*
 * Turns a cube about the world's axes for as long as a direction is held. The button methods only
 * store a direction; once a frame Update asks HeldDirection which one counts, with the arrow keys
 * as fallback, and hands one step of angles to CubeRotate. CubeRotate works out the turn in world
 * space and converts it back, because the node stores angles relative to its parents.
 */
#include "puzzles/RotateCube.h"

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/input/input.h"

TW_REGISTER(RotateCube, tw::Component) {
    type.Field("cubeObj", &RotateCube::cubeObj);
    type.Field("degreesPerFrame", &RotateCube::degreesPerFrame);
    type.Enum("cubeRotateDirection", &RotateCube::cubeRotateDirection, {"Null", "Left", "Right", "Up", "Down"});
    type.Method("Rotate_Up", &RotateCube::Rotate_Up);
    type.Method("Rotate_Down", &RotateCube::Rotate_Down);
    type.Method("Rotate_Left", &RotateCube::Rotate_Left);
    type.Method("Rotate_Right", &RotateCube::Rotate_Right);
    type.Method("RotateClear", &RotateCube::RotateClear);
}

namespace {

// The turn of `node` and all its parents together (the root's first).
tw::Quaternion TurnOfChain(const tw::Node* node) {
    tw::Quaternion turn;
    for (; node; node = node->Parent()) turn = tw::Quaternion::Euler(node->rect.localEulerAngles) * turn;
    return turn;
}

// Negating x, y and z gives the inverse only for a unit quaternion, which a product of Euler turns
// is.
tw::Quaternion InverseTurn(tw::Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

void RotateCube::Rotate_Up() { cubeRotateDirection = CubeRotateDirection::Up; }
void RotateCube::Rotate_Down() { cubeRotateDirection = CubeRotateDirection::Down; }
void RotateCube::Rotate_Left() { cubeRotateDirection = CubeRotateDirection::Left; }
void RotateCube::Rotate_Right() { cubeRotateDirection = CubeRotateDirection::Right; }
void RotateCube::RotateClear() { cubeRotateDirection = CubeRotateDirection::Null; }

void RotateCube::CubeRotate(tw::Vec3 p_direction) {
    if (!cubeObj) return;
    tw::Node& cube = *cubeObj;
    const tw::Quaternion parents = TurnOfChain(cube.Parent());
    const tw::Quaternion world = parents * tw::Quaternion::Euler(cube.rect.localEulerAngles);
    // Multiplying on the left turns about the world's axes; on the right it would turn about the
    // cube's own, which move with every step.
    const tw::Quaternion turned = tw::Quaternion::Euler(p_direction) * world;
    // World is parents * local, so taking the parents off the left leaves the local turn.
    cube.rect.localEulerAngles = (InverseTurn(parents) * turned).EulerAngles();
}

RotateCube::CubeRotateDirection RotateCube::HeldDirection() const {
    // A stored button direction wins over the keys. Of several arrow keys held, the first one
    // tested wins: Left with Up gives Left.
    if (cubeRotateDirection != CubeRotateDirection::Null) return cubeRotateDirection;
    using tw::Input, tw::Key;
    if (Input::GetKey(Key::Left)) return CubeRotateDirection::Left;
    if (Input::GetKey(Key::Right)) return CubeRotateDirection::Right;
    if (Input::GetKey(Key::Up)) return CubeRotateDirection::Up;
    if (Input::GetKey(Key::Down)) return CubeRotateDirection::Down;
    return CubeRotateDirection::Null;
}

void RotateCube::Update() {
    const float step = degreesPerFrame;
    switch (HeldDirection()) {
        // Leaves before MarkBusy, so a cube at rest does not report itself as busy.
        case CubeRotateDirection::Null: return;
        case CubeRotateDirection::Left: CubeRotate({0, step, 0}); break;
        case CubeRotateDirection::Right: CubeRotate({0, -step, 0}); break;
        case CubeRotateDirection::Up: CubeRotate({step, 0, 0}); break;
        case CubeRotateDirection::Down: CubeRotate({-step, 0, 0}); break;
    }
    tw::Frame::MarkBusy();
}
