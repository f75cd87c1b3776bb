// A camera effect's material: made from its shader, the engine's screen
// blur, on first use and kept; none for a shader that is missing or is no
// screen blur, and nothing added to the camera then.
#include <gtest/gtest.h>

#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "puzzles/PostEffectBase.h"
#include "support/case_names.h"

using namespace tw;

namespace {

class PostEffectBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        camera = Node::Create("Main Camera");
        effect = camera->AddComponent<PostEffectBase>();
    }
    void TearDown() override { Frame::Reset(); }

    Node* camera = nullptr;
    PostEffectBase* effect = nullptr;
};

TEST_F(PostEffectBaseTest, TheMaterialIsMadeOnceFromTheShader) {
    effect->shader = "ScreenBlur";
    ScreenBlur* material = effect->_Material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(&material->GetNode(), camera);
    EXPECT_EQ(effect->_Material(), material);
    EXPECT_EQ(camera->GetComponents<ScreenBlur>().size(), 1u);
}

struct ShaderCase {
    const char* name;
    const char* shader;
};

class PostEffectBaseShaderTest : public PostEffectBaseTest, public ::testing::WithParamInterface<ShaderCase> {};

TEST_P(PostEffectBaseShaderTest, AShaderThatIsNoScreenBlurGivesNoMaterial) {
    effect->shader = GetParam().shader;
    EXPECT_EQ(effect->_Material(), nullptr);
    EXPECT_EQ(camera->Components().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PostEffectBaseShaderTest,
                         ::testing::Values(ShaderCase{"Missing", ""}, ShaderCase{"Unknown", "Hidden/Blur"},
                                           ShaderCase{"NoBlur", "Image"}),
                         testsupport::CaseName{});

}  // namespace
