#include "platform/backends/sdl/sdl_cube.h"

#include "platform/backends/sdl/sdl_pictures.h"
#include "platform/render/draw_list.h"
#include "platform/ui/cube.h"

namespace tw {

namespace {

// Faces turned away from the viewer are darker, down to this share of
// their colour when seen edge-on, so the cube reads as a solid.
constexpr float kEdgeOnLight = 0.6f;

// A face's picture corners, in the order ProjectedFace gives them.
constexpr Vec2 kFaceUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

Color Lit(Color c, Color tint, float facing) {
    float light = kEdgeOnLight + (1 - kEdgeOnLight) * facing;
    return {c.r * tint.r * light, c.g * tint.g * light, c.b * tint.b * light, c.a * tint.a};
}

}  // namespace

void DrawCube(SDL_Renderer* renderer, const DrawCommand& command, PictureCache& pictures, Mesh& mesh) {
    if (!command.graphic || !command.graphic->Type().IsA(Cube::StaticType())) return;
    const auto& cube = static_cast<const Cube&>(*command.graphic);
    ProjectedFace faces[3];
    int count = ProjectCube(cube.WorldRotation(), cube.WorldSize(), faces);
    Vec2 centre = command.world.Apply(command.local.Center());
    for (int k = 0; k < count; ++k) {
        const ProjectedFace& face = faces[k];
        Vec2 corners[4];
        for (int c = 0; c < 4; ++c) corners[c] = centre + face.corners[c];
        const std::string& picture = cube.FacePicture(face.face);
        mesh.Clear();
        mesh.AddQuad(corners, kFaceUvs, ToSdlColor(Lit(cube.FaceColor(face.face), command.color, face.facing)));
        mesh.Draw(renderer, picture.empty() ? nullptr : pictures.Get(picture));
    }
}

}  // namespace tw
