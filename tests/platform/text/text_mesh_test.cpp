// Text meshes with the default measurer (narrow 0.55 em, line height 1.2
// em, baseline 1 em below the top), so every corner is exact. A 200 x 100
// label has its local rectangle from (-100, -50) to (100, 50); at size 10
// its first baseline is at y 40 and a narrow character is 5.5 wide.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_mesh.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"

using namespace tw;

namespace {

class TextMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        TextMeasurer::Install(nullptr);
        Node* canvas = Node::Create("Canvas");
        canvas->rect.anchorMin = {0, 0};
        canvas->rect.anchorMax = {1, 1};
        canvas->rect.sizeDelta = {0, 0};
        node = Node::Create("Text", canvas);
        node->rect.sizeDelta = {200, 100};
        label = node->AddComponent<Label>();
        label->settings.fontSize = 10;
    }
    void TearDown() override { Frame::Reset(); }

    const DrawCommand& Command() {
        Frame::Run(1 / 60.f);
        const auto& commands = Frame::LastDrawList().commands;
        EXPECT_EQ(commands.size(), 1u);
        return commands.front();
    }
    std::vector<TextVertex> Mesh() {
        std::vector<TextVertex> mesh;
        BuildTextMesh(Command(), TextMeasurer::Current(), mesh);
        return mesh;
    }

    Node* node = nullptr;
    Label* label = nullptr;
};

struct QuadBounds {
    float left, bottom, right, top;
};

// Quad k of the mesh as a box, after checking its corners' order.
QuadBounds QuadBox(const std::vector<TextVertex>& mesh, size_t k) {
    const TextVertex* q = &mesh.at(4 * k + 3) - 3;
    EXPECT_EQ(q[BottomLeft].position.y, q[BottomRight].position.y);
    EXPECT_EQ(q[TopLeft].position.y, q[TopRight].position.y);
    EXPECT_EQ(q[BottomLeft].position.x, q[TopLeft].position.x);
    EXPECT_EQ(q[BottomRight].position.x, q[TopRight].position.x);
    return {q[BottomLeft].position.x, q[BottomLeft].position.y, q[TopRight].position.x, q[TopRight].position.y};
}

void ExpectBox(const QuadBounds& box, QuadBounds expected) {
    EXPECT_FLOAT_EQ(box.left, expected.left);
    EXPECT_FLOAT_EQ(box.bottom, expected.bottom);
    EXPECT_FLOAT_EQ(box.right, expected.right);
    EXPECT_FLOAT_EQ(box.top, expected.top);
}

TEST_F(TextMeshTest, EveryCharacterSpacesTooHasAQuadFromItsAdvanceAndTheLineBox) {
    label->text = "ab 门";
    std::vector<TextVertex> mesh = Mesh();
    ASSERT_EQ(mesh.size(), 4u * 4);
    // Descent: line height 12 less ascent 10.
    ExpectBox(QuadBox(mesh, 0), {-100, 38, -94.5f, 50});
    ExpectBox(QuadBox(mesh, 1), {-94.5f, 38, -89, 50});
    ExpectBox(QuadBox(mesh, 2), {-89, 38, -83.5f, 50});
    ExpectBox(QuadBox(mesh, 3), {-83.5f, 38, -73.5f, 50});
}

TEST_F(TextMeshTest, QuadsOfALineAreAsTallAsTheLineAndLaterLinesSitLower) {
    label->text = "<size=20>A</size>b\nc";
    std::vector<TextVertex> mesh = Mesh();
    ASSERT_EQ(mesh.size(), 3u * 4);
    // The first line's baseline is 20 below the top; both quads span its
    // ascent 20 and descent 4. The second line starts 24 lower.
    ExpectBox(QuadBox(mesh, 0), {-100, 26, -89, 50});
    ExpectBox(QuadBox(mesh, 1), {-89, 26, -83.5f, 50});
    ExpectBox(QuadBox(mesh, 2), {-100, 14, -94.5f, 26});
}

TEST_F(TextMeshTest, ColoursAreTheTextsOwnWithTheFadingLeftToTheBackend) {
    label->text = "a<color=#FF000080>b</color>";
    label->color = {0.2f, 0.4f, 0.6f, 0.5f};
    label->alpha = 0.5f;
    const DrawCommand& command = Command();
    std::vector<TextVertex> mesh;
    BuildTextMesh(command, TextMeasurer::Current(), mesh);
    ASSERT_EQ(mesh.size(), 8u);
    EXPECT_FLOAT_EQ(TextFade(command), 0.5f);
    Color own = mesh[0].color, tagged = mesh[4].color;
    EXPECT_FLOAT_EQ(own.b, 0.6f);
    EXPECT_NEAR(own.a, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(tagged.r, 1);
    EXPECT_NEAR(tagged.a, 128 / 255.f * 0.5f, 1e-6f);
    // Faded again, the mesh gives what the draw list says.
    EXPECT_NEAR(tagged.a * TextFade(command), RunColor(command, command.runs[1]).a, 1e-6f);
}

TEST_F(TextMeshTest, TypedOutTextHasQuadsOnlyForTheShownCharactersInTheirFinalPlaces) {
    label->text = "abcd";
    std::vector<TextVertex> full = Mesh();
    label->visibleCharacters = 2;
    std::vector<TextVertex> shown = Mesh();
    ASSERT_EQ(shown.size(), 8u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].position, full[i].position);
}

TEST_F(TextMeshTest, VerticalGradientRunsOverTheWholeTextNotEachCharacter) {
    label->text = "a\nb";
    auto* gradient = node->AddComponent<VerticalGradient>();
    gradient->topColor = {1, 0, 0, 1};
    gradient->bottomColor = {0, 0, 1, 0.5f};
    std::vector<TextVertex> mesh = Mesh();
    ASSERT_TRUE(ApplyTextMeshEffects(*node, mesh));
    // The text spans y 26 (second line's bottom) to 50 (first line's top);
    // the first line's bottom, 38, is halfway.
    EXPECT_EQ(mesh[TopLeft].color, gradient->topColor);
    EXPECT_EQ(mesh[4 + BottomRight].color, gradient->bottomColor);
    Color half = mesh[BottomLeft].color;
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.75f);
}

TEST_F(TextMeshTest, OnlyEnabledEffectsRunInComponentOrder) {
    label->text = "a";
    std::vector<TextVertex> mesh = Mesh();
    const std::vector<TextVertex> built = mesh;
    EXPECT_FALSE(ApplyTextMeshEffects(*node, mesh));
    auto* first = node->AddComponent<VerticalGradient>();
    first->SetEnabled(false);
    EXPECT_FALSE(ApplyTextMeshEffects(*node, mesh));
    EXPECT_EQ(mesh[0].color, built[0].color);

    first->SetEnabled(true);
    first->bottomColor = {0, 1, 0, 1};
    auto* second = node->AddComponent<VerticalGradient>();
    second->bottomColor = {1, 0, 1, 1};
    EXPECT_TRUE(ApplyTextMeshEffects(*node, mesh));
    EXPECT_EQ(mesh[BottomLeft].color, second->bottomColor);
}

}  // namespace
