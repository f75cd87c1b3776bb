// The text gradient: the extremes of the whole text take the two colours,
// every other vertex its share in truncated 8-bit steps, either direction;
// the text's own colours are replaced; a text without extent takes the top
// colour instead of dividing by nothing; an empty text is left alone; and
// a label drawn with it is coloured across both its lines.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/TextGradient.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_measurer.h"
#include "platform/ui/label.h"

using namespace tw;

namespace {

const Color kTop = Color::FromBytes(255, 200, 0, 255);
const Color kBottom = Color::FromBytes(0, 100, 255, 55);

std::vector<TextVertex> Vertices(std::initializer_list<Vec2> points) {
    std::vector<TextVertex> vertices;
    for (Vec2 p : points) vertices.push_back({p, Color{0.3f, 0.3f, 0.3f, 0.5f}});
    return vertices;
}

TextGradient Gradient(TextGradient::GradientType type) {
    TextGradient gradient;
    gradient.topColor = kTop;
    gradient.bottomColor = kBottom;
    gradient.gradientType = type;
    return gradient;
}

TEST(TextGradientTest, VerticalRunsFromTheLowestVertexToTheHighest) {
    std::vector<TextVertex> v = Vertices({{0, -10}, {50, 30}, {90, 10}, {-20, 0}});
    Gradient(TextGradient::GradientType::Vertical).ModifyMesh(v);
    EXPECT_EQ(v[0].color, kBottom);
    EXPECT_EQ(v[1].color, kTop);
    // halfway: 127.5, 150, 127.5, 155 truncated
    EXPECT_EQ(v[2].color, Color::FromBytes(127, 150, 127, 155));
    // a quarter of the way: 63.75, 125, 191.25, 105
    EXPECT_EQ(v[3].color, Color::FromBytes(63, 125, 191, 105));
}

TEST(TextGradientTest, HorizontalRunsFromTheLeftmostVertexToTheRightmost) {
    std::vector<TextVertex> v = Vertices({{10, 99}, {110, -40}, {60, 5}});
    Gradient(TextGradient::GradientType::Horizontal).ModifyMesh(v);
    EXPECT_EQ(v[0].color, kBottom);
    EXPECT_EQ(v[1].color, kTop);
    EXPECT_EQ(v[2].color, Color::FromBytes(127, 150, 127, 155));
}

TEST(TextGradientTest, ATextWithNoHeightTakesTheTopColour) {
    std::vector<TextVertex> v = Vertices({{0, 4}, {30, 4}, {60, 4}});
    Gradient(TextGradient::GradientType::Vertical).ModifyMesh(v);
    for (const TextVertex& vertex : v) EXPECT_EQ(vertex.color, kTop);
    std::vector<TextVertex> column = Vertices({{7, 0}, {7, 20}});
    Gradient(TextGradient::GradientType::Horizontal).ModifyMesh(column);
    for (const TextVertex& vertex : column) EXPECT_EQ(vertex.color, kTop);
}

TEST(TextGradientTest, AnEmptyTextHasNothingToColour) {
    std::vector<TextVertex> none;
    Gradient(TextGradient::GradientType::Vertical).ModifyMesh(none);
    EXPECT_TRUE(none.empty());
}

TEST(TextGradientTest, ALabelIsColouredAcrossTheWholeTextNotEachCharacter) {
    Frame::Reset();
    TextMeasurer::Install(nullptr);
    Node* node = Node::Create("Title");
    node->rect.sizeDelta = {200, 100};
    Label* label = node->AddComponent<Label>();
    label->settings.fontSize = 10;
    label->text = "a\nb";
    label->color = {0.1f, 0.9f, 0.1f, 1};
    TextGradient* gradient = node->AddComponent<TextGradient>();
    gradient->topColor = kTop;
    gradient->bottomColor = kBottom;
    Frame::Run(1 / 60.f);
    std::vector<TextVertex> mesh;
    BuildTextMesh(Frame::LastDrawList().commands.at(0), TextMeasurer::Current(), mesh);
    ASSERT_TRUE(ApplyTextMeshEffects(*node, mesh));
    ASSERT_EQ(mesh.size(), 8u);
    EXPECT_EQ(mesh[TopLeft].color, kTop);              // the first line's top
    EXPECT_EQ(mesh[4 + BottomLeft].color, kBottom);    // the second line's bottom
    EXPECT_EQ(mesh[BottomLeft].color, Color::FromBytes(127, 150, 127, 155));  // between the lines
    Frame::Reset();
}

}  // namespace
