// The blur effect on a camera: the settings it hands its material (the
// engine's ScreenBlur) every frame, the passes those settings run (one
// vertical and one horizontal a repetition, taps BlurRadius working pixels
// apart), a switched-off effect leaving the screen sharp, and where the
// blur stands in the frame: after everything the scene drew below its
// camera's layer, before the layers above it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/render/draw_list.h"
#include "platform/render/pixel_blur.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "puzzles/GaussianBlur.h"

using namespace tw;

namespace {

class GaussianBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        Node* level = Node::Create("Canvas");
        level->AddComponent<Image>();
        camera = Node::Create("Main Camera");
        Canvas* layer = camera->AddComponent<Canvas>();
        layer->overrideSorting = true;
        layer->sortingOrder = 500;
        effect = camera->AddComponent<::GaussianBlur>();
        effect->shader = "ScreenBlur";
    }
    void TearDown() override { Frame::Reset(); }

    // The draw commands of the last frame, by kind.
    static std::vector<DrawCommand::Kind> Kinds() {
        std::vector<DrawCommand::Kind> kinds;
        for (const DrawCommand& c : Frame::LastDrawList().commands) kinds.push_back(c.kind);
        return kinds;
    }

    static long Blurs() {
        const std::vector<DrawCommand::Kind> kinds = Kinds();
        return std::count(kinds.begin(), kinds.end(), DrawCommand::Kind::Blur);
    }

    Node* camera = nullptr;
    ::GaussianBlur* effect = nullptr;
};

TEST_F(GaussianBlurTest, EachFrameTheMaterialTakesTheEffectsSettings) {
    effect->BlurRadius = 1.5f;
    effect->downSample = 2;
    effect->iteration = 3;
    Frame::Run(1 / 60.f);
    ScreenBlur* material = camera->GetComponent<ScreenBlur>();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, effect->_Material());
    EXPECT_EQ(material->radius, 6);  // 1.5 working pixels of a quarter-size image
    EXPECT_EQ(material->downSample, 2);
    EXPECT_EQ(material->iteration, 3);
}

TEST_F(GaussianBlurTest, ItsSettingsRunAVerticalAndAHorizontalPassWithTapsBlurRadiusWorkingPixelsApart) {
    effect->BlurRadius = 2;
    Frame::Run(1 / 60.f);
    const ScreenBlur& material = *effect->_Material();
    // One lit pixel of the working image, blurred as the screen is.
    Pixels image;
    image.Resize(41, 41);
    image.bytes[(20 * 41 + 20) * 4] = 255;
    BlurBuffers scratch;
    tw::GaussianBlur(image, material.radius / float(1 << material.downSample), material.iteration, scratch);
    auto lit = [&](int dx, int dy) { return image.At(20 + dx, 20 + dy).r > 0; };
    for (int tap : {2, 4, 6}) {  // three taps each way, two working pixels apart
        EXPECT_TRUE(lit(0, tap) && lit(0, -tap)) << tap;  // the vertical pass
        EXPECT_TRUE(lit(tap, 0) && lit(-tap, 0)) << tap;  // the horizontal one
    }
    for (int between : {1, 3, 5, 7}) EXPECT_FALSE(lit(between, 0) || lit(0, between)) << between;
}

TEST_F(GaussianBlurTest, TheBlurComesAfterTheSceneBelowItsLayerAndBeforeTheLayersAbove) {
    Node* message = Node::Create("PopMessageCanvas");
    Canvas* above = message->AddComponent<Canvas>();
    above->overrideSorting = true;
    above->sortingOrder = 1000;
    message->AddComponent<Image>();
    effect->BlurRadius = 1;
    Frame::Run(1 / 60.f);
    using Kind = DrawCommand::Kind;
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Quad, Kind::Blur, Kind::Quad}));
    EXPECT_EQ(Frame::LastDrawList().commands[2].node, message);
}

TEST_F(GaussianBlurTest, ASwitchedOffEffectLeavesTheScreenSharp) {
    effect->BlurRadius = 1;
    Frame::Run(1 / 60.f);
    effect->SetEnabled(false);
    Frame::Run(1 / 60.f);
    EXPECT_EQ(Blurs(), 0);
    effect->SetEnabled(true);
    Frame::Run(1 / 60.f);
    EXPECT_EQ(Blurs(), 1);
}

TEST_F(GaussianBlurTest, WithoutAMaterialNothingIsBlurred) {
    effect->shader = "Image";  // a graphic, but no screen blur
    effect->BlurRadius = 1;
    Frame::Run(1 / 60.f);
    EXPECT_EQ(camera->GetComponent<ScreenBlur>(), nullptr);
    EXPECT_EQ(Kinds(), std::vector<DrawCommand::Kind>{DrawCommand::Kind::Quad});
}

}  // namespace
