// The screen blur event on the game's template: the blur grows with the
// time passed to about blurTime and stays after the event has gone; it sits
// on the scene's "Main Camera", made from the camera template when the
// scene has none; without a camera the event reports and goes.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/ui/screen_blur.h"
#include "puzzles/GaussianBlurEvent.h"
#include "support/mechanisms_fixture.h"

using namespace tw;

namespace {

class GaussianBlurEventTest : public MechanismsFixture {
protected:
    GaussianBlurEvent& OpenBlur() {
        GaussianBlurEvent& blur = MakeBoard<GaussianBlurEvent>("GaussianBlurEvent");
        Open(blur);
        return blur;
    }
    static std::vector<Node*> Cameras() {
        std::vector<Node*> cameras;
        for (const auto& root : Scene::Roots())
            if (root->Name() == GaussianBlurEvent::kCameraName) cameras.push_back(root.get());
        return cameras;
    }
};

TEST_F(GaussianBlurEventTest, TheBlurGrowsWithTheTimePassedAndStaysWhenTheEventHasGone) {
    GaussianBlurEvent& blur = OpenBlur();
    Ref<GaussianBlurEvent> alive = &blur;
    Ref<::GaussianBlur> effect = blur.gaussianBlur;
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->shader, "ScreenBlur");
    Seconds(0.5f);
    EXPECT_NEAR(effect->BlurRadius, 0.5f, 1 / 30.f);
    EXPECT_TRUE(alive);
    Seconds(0.55f);
    EXPECT_FALSE(alive);
    EXPECT_GE(effect->BlurRadius, 1);
    EXPECT_LT(effect->BlurRadius, 1 + 1 / 30.f);
    const float last = effect->BlurRadius;
    Seconds(2);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->BlurRadius, last);
    EXPECT_EQ(effect->GetNode().GetComponent<ScreenBlur>()->radius, last * 2);  // downSample 1
}

TEST_F(GaussianBlurEventTest, ASceneWithoutACameraGetsOneMadeFromTheTemplateAndKeepsIt) {
    ASSERT_TRUE(Cameras().empty());
    GaussianBlurEvent& first = OpenBlur();
    ASSERT_EQ(Cameras().size(), 1u);
    EXPECT_EQ(&first.gaussianBlur->GetNode(), Cameras()[0]);
    Seconds(1.2f);
    GaussianBlurEvent& second = OpenBlur();
    EXPECT_EQ(Cameras().size(), 1u);
    EXPECT_EQ(&second.gaussianBlur->GetNode(), Cameras()[0]);
}

TEST_F(GaussianBlurEventTest, TheScenesOwnCameraTakesTheEffect) {
    Node* camera = Node::Create(GaussianBlurEvent::kCameraName);
    GaussianBlurEvent& blur = OpenBlur();
    EXPECT_EQ(&blur.gaussianBlur->GetNode(), camera);
    EXPECT_EQ(Cameras().size(), 1u);
}

TEST_F(GaussianBlurEventTest, WithoutACameraTemplateItReportsAndGoes) {
    GaussianBlurEvent& blur = MakeBoard<GaussianBlurEvent>("GaussianBlurEvent");
    blur.cameraTemplate = "Templates/Game/Event/Public/NoSuchCamera";
    Ref<GaussianBlurEvent> alive = &blur;
    LogCapture log;
    Open(blur);
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(LogLevel::Error, "the screen is not blurred"), 1);
}

}  // namespace
