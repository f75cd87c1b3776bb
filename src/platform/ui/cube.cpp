#include "platform/ui/cube.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/render/draw_list.h"

namespace tw {

TW_REGISTER(Cube, Graphic) {
    type.Field("edge", &Cube::edge);
    type.Field("faceColors", &Cube::faceColors);
    type.Field("facePictures", &Cube::facePictures);
}

namespace {

// A face's outward normal and the directions of its picture's right and up
// edges, before any turn. Right = normal x up, so that each face, turned
// to the front, shows its picture the right way round.
struct FaceFrame {
    Vec3 normal, right, up;
};
constexpr FaceFrame kFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // Front
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // Back
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // Left
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // Right
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // Top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // Bottom
};

Vec3 Scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

}  // namespace

void Cube::Draw(DrawList& list, const DrawState& state) const {
    if (!list.Visible(color, alpha, state) || edge <= 0) return;
    list.Add(DrawCommand::Kind::Cube, *this, state, color, alpha);
}

Quaternion Cube::WorldRotation() const {
    Quaternion q;
    for (const Node* n = &GetNode(); n; n = n->Parent()) q = Quaternion::Euler(n->rect.localEulerAngles) * q;
    return q;
}

Vec3 Cube::WorldSize() const {
    Vec3 size{edge, edge, edge};
    for (const Node* n = &GetNode(); n; n = n->Parent()) size = Scaled(size, n->rect.localScale);
    return size;
}

Color Cube::FaceColor(CubeFace face) const {
    auto k = static_cast<size_t>(face);
    return k < faceColors.size() ? faceColors[k] : Color{1, 1, 1, 1};
}

const std::string& Cube::FacePicture(CubeFace face) const {
    static const std::string none;
    auto k = static_cast<size_t>(face);
    return k < facePictures.size() ? facePictures[k] : none;
}

int ProjectCube(Quaternion rotation, Vec3 size, ProjectedFace (&out)[3]) {
    Vec3 half = size * 0.5f;
    int count = 0;
    for (int k = 0; k < 6 && count < 3; ++k) {
        const FaceFrame& f = kFaces[k];
        Vec3 normal = rotation.Rotate(f.normal);
        // Edge-on faces cover nothing; rounding must not let a hidden one in.
        if (normal.z > -1e-4f) continue;
        ProjectedFace& p = out[count++];
        p.face = static_cast<CubeFace>(k);
        p.facing = -normal.z;
        const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // (right, up) of each corner
        for (int c = 0; c < 4; ++c) {
            Vec3 corner = f.normal + f.right * signs[c][0] + f.up * signs[c][1];
            p.corners[c] = rotation.Rotate(Scaled(corner, half)).XY();
        }
        p.depth = rotation.Rotate(Scaled(f.normal, half)).z;
    }
    std::sort(out, out + count, [](const ProjectedFace& a, const ProjectedFace& b) { return a.depth > b.depth; });
    return count;
}

}  // namespace tw
