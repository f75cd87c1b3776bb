// Font finding: which installed face is chosen, and what a player is told
// when there is none. The lookup is a fake, except in the last test.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/backends/sdl/font_finder.h"
#include "support/case_names.h"
#include "support/system_font.h"

using namespace tw;

namespace {

class FakeFonts : public FontLookup {
public:
    std::map<std::string, std::vector<FontFace>> families;
    std::vector<FontFace> covering;
    mutable std::vector<std::string> asked;  // families and language lists, in order

    std::vector<FontFace> FacesOfFamily(const std::string& family) const override {
        asked.push_back(family);
        auto found = families.find(family);
        return found == families.end() ? std::vector<FontFace>{} : found->second;
    }
    std::vector<FontFace> FacesCovering(const std::vector<std::string>& languages) const override {
        std::string list;
        for (const std::string& l : languages) list += (list.empty() ? "" : "+") + l;
        asked.push_back(list);
        return covering;
    }
};

const FontFace kNotoTc{"/fonts/NotoSansCJK-Regular.ttc", 3};
const FontFace kNotoSc{"/fonts/NotoSansCJK-Regular.ttc", 2};
const FontFace kWqy{"/fonts/wqy-microhei.ttc", 0};
const FontFace kOther{"/fonts/other.ttf", 0};

struct ChoiceCase {
    const char* name;
    std::map<std::string, std::vector<FontFace>> families;
    std::vector<FontFace> covering;
    FontFace expected;
};

class FontChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FontChoiceTest, PicksThisFace) {
    FakeFonts fonts;
    fonts.families = GetParam().families;
    fonts.covering = GetParam().covering;
    FontFace face;
    std::string error;
    ASSERT_TRUE(FindFont("", fonts, face, error)) << error;
    EXPECT_EQ(face, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontChoiceTest,
    ::testing::Values(
        ChoiceCase{"NotoTraditionalFirst",
                   {{"Noto Sans CJK SC", {kNotoSc}}, {"Noto Sans CJK TC", {kNotoTc}}, {"WenQuanYi Micro Hei", {kWqy}}},
                   {kOther},
                   kNotoTc},
        ChoiceCase{"NotoSimplifiedWithoutTraditional",
                   {{"Noto Sans CJK SC", {kNotoSc}}, {"WenQuanYi Micro Hei", {kWqy}}}, {kOther}, kNotoSc},
        ChoiceCase{"WenQuanYiWithoutNoto", {{"WenQuanYi Micro Hei", {kWqy, kOther}}}, {kOther}, kWqy},
        ChoiceCase{"AnyCoveringFaceLast", {}, {kOther, kWqy}, kOther}),
    testsupport::CaseName{});

TEST(FontFinderTest, ACoveringFaceMustHaveBothChineseScriptsAndEnglish) {
    FakeFonts fonts;
    FontFace face;
    std::string error;
    FindFont("", fonts, face, error);
    ASSERT_FALSE(fonts.asked.empty());
    EXPECT_EQ(fonts.asked.back(), "zh-tw+zh-cn+en");
}

TEST(FontFinderTest, NothingFoundTellsWhatToInstall) {
    FakeFonts fonts;
    FontFace face;
    std::string error;
    EXPECT_FALSE(FindFont("", fonts, face, error));
    EXPECT_EQ(error,
              "no font with Chinese characters was found; install fonts-noto-cjk or fonts-wqy-microhei (Debian), "
              "or pass --font FILE");
}

TEST(FontFinderTest, AGivenFileIsUsedWithoutAsking) {
    FakeFonts fonts;
    fonts.families = {{"WenQuanYi Micro Hei", {kWqy}}};
    FontFace face;
    std::string error;
    ASSERT_TRUE(FindFont("/home/me/my.ttf", fonts, face, error));
    EXPECT_EQ(face, (FontFace{"/home/me/my.ttf", 0}));
    EXPECT_TRUE(fonts.asked.empty());
}

TEST(FontFinderTest, FontconfigFindsAnInstalledFileAndNoStandInFamilies) {
    FontFace face;
    if (!FindSystemFont(face)) GTEST_SKIP() << "no font with Chinese characters on this machine";
    EXPECT_TRUE(std::filesystem::is_regular_file(face.file)) << face.file;
    EXPECT_GE(face.index, 0);
    // Only real members of a family count, never fontconfig's nearest match.
    EXPECT_TRUE(SystemFonts().FacesOfFamily("Triword No Such Family").empty());
}

}  // namespace
