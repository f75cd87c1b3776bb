// The glyph atlas: glyphs rendered once, kept while drawn, forgotten (with
// their textures) when not drawn for a while. Skipped on a machine with no
// font that covers Chinese.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/sdl/glyph_atlas.h"
#include "support/software_canvas.h"
#include "support/system_font.h"

using namespace tw;

namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontFaces faces;
        if (!FindSystemFont(faces)) GTEST_SKIP() << "no font with Chinese characters on this machine";
        std::string error;
        ASSERT_TRUE(fonts.Open(faces, error)) << error;
        ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override { atlas.Clear(); }  // before the renderer goes

    const AtlasGlyph& Get(char32_t cp, int size = 40) { return atlas.Get(canvas.renderer, cp, size, FontStyle::Normal); }
    void Frames(uint64_t n, char32_t drawn = 0) {
        for (uint64_t i = 0; i < n; ++i) {
            if (drawn) Get(drawn);
            atlas.EndFrame();
        }
    }

    TtfFonts fonts;
    SoftwareCanvas canvas;
    GlyphAtlas atlas{fonts};
};

TEST_F(GlyphAtlasTest, AGlyphIsRenderedOnceAndSpacesTakeNoTexture) {
    AtlasGlyph first = Get(U'門');
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 10);
    EXPECT_GT(first.top, 10);  // it stands on the baseline
    const AtlasGlyph& again = Get(U'門');
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(again.u0, first.u0);
    EXPECT_NE(Get(U'門', 20).u0, first.u0);  // another size, another glyph
    EXPECT_EQ(Get(U' ').texture, nullptr);
    EXPECT_EQ(atlas.GlyphCount(), 3u);
    EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST_F(GlyphAtlasTest, GlyphsNotDrawnForAWhileGoAwayWithTheirTexture) {
    Get(U'a');
    Get(U'b');
    Frames(GlyphAtlas::kFramesKept + GlyphAtlas::kSweepEvery, U'a');
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(atlas.PageCount(), 1u);
    Frames(GlyphAtlas::kFramesKept + GlyphAtlas::kSweepEvery);
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_EQ(atlas.PageCount(), 0u);
    EXPECT_NE(Get(U'a').texture, nullptr);  // and come back when drawn
}

TEST_F(GlyphAtlasTest, AFullPageMostlyForgottenIsFreedWithItsLastGlyphs) {
    // Glyphs of size 200 fill a page after a few dozen.
    char32_t cp = 0x4E00;
    while (atlas.PageCount() < 3) Get(cp++, 200);
    const char32_t kept = 0x4E00;
    for (uint64_t i = 0; i < GlyphAtlas::kFramesKept + GlyphAtlas::kSweepEvery; ++i) {
        Get(kept, 200);
        atlas.EndFrame();
    }
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_EQ(atlas.PageCount(), 0u);
    EXPECT_NE(atlas.Get(canvas.renderer, kept, 200, FontStyle::Normal).texture, nullptr);
}

TEST_F(GlyphAtlasTest, AnotherRendererStartsAfresh) {
    Get(U'a');
    SoftwareCanvas other;
    const AtlasGlyph& there = atlas.Get(other.renderer, U'a', 40, FontStyle::Normal);
    EXPECT_NE(there.texture, nullptr);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    atlas.Clear();
}

}  // namespace
