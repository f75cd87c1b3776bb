// The real font: its measurer as text layout uses it, and that it has a
// glyph of its own for every character the game ships (no missing-glyph
// boxes). Skipped on a machine with no font that covers Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <SDL.h>

#include "platform/backends/sdl/ttf_fonts.h"
#include "platform/backends/sdl/ttf_measurer.h"
#include "platform/text/text_layout.h"
#include "platform/text/unicode.h"
#include "support/system_font.h"

using namespace tw;

namespace {

class TtfFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FindSystemFont(faces)) GTEST_SKIP() << "no font with Chinese characters on this machine";
        std::string error;
        ASSERT_TRUE(fonts.Open(faces, error)) << error;
    }

    float Width(std::string_view text, int size, FontStyle style = FontStyle::Normal) const {
        return measurer.Advance(text, size, style);
    }

    FontFaces faces;
    TtfFonts fonts;
    TtfMeasurer measurer{fonts};
};

TEST_F(TtfFontsTest, AnIdeographIsWiderThanANarrowLetter) {
    EXPECT_GT(Width("我", 28), 1.5f * Width("i", 28));
    EXPECT_GT(Width("i", 28), 0);
}

TEST_F(TtfFontsTest, TwiceTheSizeIsAboutTwiceTheWidth) {
    const std::string text = "Open the door 我打開門，我打开门";
    EXPECT_NEAR(Width(text, 40), 2 * Width(text, 20), 0.08f * Width(text, 40));
    // Beyond the largest raster size glyphs are scaled, not rendered huge.
    EXPECT_FLOAT_EQ(Width("我", 8 * TtfFonts::kLargestRasterSize), 8 * Width("我", TtfFonts::kLargestRasterSize));
}

TEST_F(TtfFontsTest, ATextIsAsWideAsItsCharactersTogether) {
    EXPECT_FLOAT_EQ(Width("門door", 30), Width("門", 30) + Width("d", 30) + 2 * Width("o", 30) + Width("r", 30));
    EXPECT_GE(Width("door", 30, FontStyle::Bold), Width("door", 30));
}

TEST_F(TtfFontsTest, LinesHaveRoomForTheAscentAndGrowWithTheSize) {
    float ascent = measurer.Ascent(30, FontStyle::Normal), height = measurer.LineHeight(30, FontStyle::Normal);
    EXPECT_GT(ascent, 0.5f * 30);
    EXPECT_GT(height, ascent);
    EXPECT_NEAR(measurer.LineHeight(60, FontStyle::Normal), 2 * height, 0.08f * 2 * height);
}

TEST_F(TtfFontsTest, OnlyAFewFontsStayOpen) {
    for (int size = 10; size < 60; ++size) Width("a", size, size % 2 ? FontStyle::Bold : FontStyle::Normal);
    EXPECT_LE(fonts.OpenFontCount(), TtfFonts::kOpenFontsKept);
    EXPECT_GT(Width("a", 10), 0);  // a closed size opens again
}

TEST_F(TtfFontsTest, WrappedChineseLinesStayWithinTheRectangle) {
    const std::string text = "我打開門，走進黑暗的房間。桌上有一把舊鑰匙和一封信，信上寫著：「別回頭。」";
    TextSettings settings;
    settings.fontSize = 28;
    const Rect rect{0, 0, 300, 1000};
    TextLayout layout;
    LayOutText(text, settings, rect, measurer, layout);
    ASSERT_GT(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, rect.width + 1e-3f);
        EXPECT_GT(line.width, rect.width - 3 * Width("我", 28));  // lines are filled, not broken early
    }
}

// Every character of the shipped texts (terms, scenes, templates).
std::set<char32_t> ShippedCharacters() {
    std::set<char32_t> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TRIWORD_CONTENT_DIR)) {
        std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".tsv" && extension != ".json" && extension != ".txt")) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string s = text.str();
        for (size_t pos = 0; pos < s.size();)
            if (char32_t cp = DecodeUtf8(s, pos); cp >= 0x20) out.insert(cp);
    }
    return out;
}

TEST_F(TtfFontsTest, EveryShippedCharacterHasItsOwnGlyph) {
    std::set<char32_t> wanted = ShippedCharacters();
    for (char32_t cp : std::u32string(U"我打開門我打开门")) wanted.insert(cp);
    // Data only, never drawn: the Morse panel's end-of-group mark in its
    // answers (its display shows a line break for it, its key a term).
    // Noto Sans CJK has no glyph for it.
    wanted.erase(U'\u21B5');
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        std::string missing;
        for (char32_t cp : wanted)
            if (!fonts.Provides(cp, style)) AppendUtf8(missing, cp);
        EXPECT_EQ(missing, "") << "the font draws boxes for these, style " << static_cast<int>(style);
    }
    EXPECT_FALSE(fonts.Provides(0x10FFFD));  // so the check can fail
}

// Synthetic bold thickens every stroke outwards, which fills in the gaps
// of dense characters; a family's own bold face is drawn as it is.
TEST_F(TtfFontsTest, BoldTextIsTheBoldFaceItselfWhenTheFamilyHasOne) {
    if (!faces.bold) GTEST_SKIP() << "the font found has no bold face of its own: " << faces.regular.file;
    EXPECT_TRUE(fonts.HasBoldFace());
    TtfFonts boldAlone;
    std::string error;
    ASSERT_TRUE(boldAlone.Open({*faces.bold, std::nullopt}, error)) << error;
    for (char32_t cp : std::u32string(U"W鬱")) {
        EXPECT_EQ(fonts.Advance(cp, 40, FontStyle::Bold), boldAlone.Advance(cp, 40, FontStyle::Normal));
        int pen = 0, baseline = 0;
        SDL_Surface* bold = fonts.Render(cp, 40, FontStyle::Bold, pen, baseline);
        SDL_Surface* face = boldAlone.Render(cp, 40, FontStyle::Normal, pen, baseline);
        ASSERT_TRUE(bold && face);
        EXPECT_EQ(bold->w, face->w) << "no stroke was thickened";
        EXPECT_EQ(bold->h, face->h);
        SDL_FreeSurface(bold);
        SDL_FreeSurface(face);
    }
    EXPECT_NE(fonts.Advance(U'W', 40, FontStyle::Bold), fonts.Advance(U'W', 40, FontStyle::Normal));
}

}  // namespace
