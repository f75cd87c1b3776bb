// The turning cube: which faces look at the viewer, and in what order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/ui/cube.h"

using namespace tw;

namespace {

// Cubes are projected at known rotations, and the faces that come back are compared by identity,
// order and corner position. Seen reduces a projection to its list of faces in drawing order,
// using a buffer of three because no more than three faces of a cube can be seen at once. The last
// test feeds it a rotation gathered from a node and its parent.
std::vector<CubeFace> Seen(Quaternion q) {
    ProjectedFace faces[3];
    int n = ProjectCube(q, {100, 100, 100}, faces);
    std::vector<CubeFace> seen;
    for (int k = 0; k < n; ++k) seen.push_back(faces[k].face);
    return seen;
}

using Faces = std::vector<CubeFace>;

TEST(CubeTest, FacesThatLookAwayAreNotDrawn) {
    // Quarter and half turns leave the neighbouring faces edge-on, so exactly one face is expected
    // each time. The signs matter: +90 about y brings Right to the viewer, -90 about x brings Top.
    EXPECT_EQ(Seen({}), Faces{CubeFace::Front});
    EXPECT_EQ(Seen(Quaternion::Euler({0, 180, 0})), Faces{CubeFace::Back});
    EXPECT_EQ(Seen(Quaternion::Euler({0, 90, 0})), Faces{CubeFace::Right});
    EXPECT_EQ(Seen(Quaternion::Euler({-90, 0, 0})), Faces{CubeFace::Top});
}

TEST(CubeTest, VisibleFacesComeBackToFront) {
    // Turned a little about y and x: three faces show, the most turned-away first.
    ProjectedFace faces[3];
    int n = ProjectCube(Quaternion::Euler({-20, 30, 0}), {100, 100, 100}, faces);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(faces[2].face, CubeFace::Front);
    for (int k = 0; k + 1 < n; ++k) {
        // Neighbours are compared pairwise: depth may not grow and facing may not shrink along the
        // list.
        EXPECT_GE(faces[k].depth, faces[k + 1].depth);
        EXPECT_LE(faces[k].facing, faces[k + 1].facing);
    }
}

TEST(CubeTest, TheFrontFaceShowsItsPictureUpright) {
    ProjectedFace faces[3];
    // Width and height differ so that swapped axes would show; corners lie at half the size from
    // the centre.
    ASSERT_EQ(ProjectCube({}, {100, 60, 100}, faces), 1);
    EXPECT_EQ(faces[0].corners[0], (Vec2{-50, -30}));  // the picture's lower-left
    EXPECT_EQ(faces[0].corners[2], (Vec2{50, 30}));    // its upper-right
}

TEST(CubeTest, TheRotationAndScaleComeFromTheObjectAndItsParents) {
    Frame::Reset();
    Node* parent = Node::Create("Parent");
    parent->rect.localEulerAngles = {0, 90, 0};
    parent->rect.localScale = {2, 2, 2};
    Node* child = Node::Create("Cube", parent);
    child->rect.localEulerAngles = {0, 90, 0};
    auto* cube = child->AddComponent<Cube>();
    cube->edge = 10;
    // The child's own 90 degrees would show Right, so Back proves the parent's turn was added.
    EXPECT_EQ(Seen(cube->WorldRotation()), Faces{CubeFace::Back});  // 90 + 90 about y
    EXPECT_EQ(cube->WorldSize(), (Vec3{20, 20, 20}));
    Frame::Reset();
}

}  // namespace
