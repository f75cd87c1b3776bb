// Font finding: which installed face is chosen, and what a player is told
// when there is none. The lookup is a fake, except in the last test.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/sdl/font_finder.h"
#include "support/case_names.h"
#include "support/system_font.h"

using namespace tw;

namespace {

// Stands in for the installed fonts: it answers from tables the test fills in and logs each
// question, so tests can check both the choice and what was asked. The log is mutable because the
// look-up methods are const.
class FakeFonts : public FontLookup {
public:
    // Faces by family name. A family without an entry counts as not installed.
    std::map<std::string, std::vector<FontFace>> families;
    std::map<std::string, std::vector<FontFace>> boldFaces;
    // Returned whatever languages are asked for; the languages themselves can be checked in asked.
    std::vector<FontFace> covering;
    mutable std::vector<std::string> asked;  // families and language lists, in order

    std::vector<FontFace> FacesOfFamily(const std::string& family) const override {
        asked.push_back(family);
        return Of(families, family);
    }
    std::vector<FontFace> BoldFacesOfFamily(const std::string& family) const override {
        // The suffix keeps a question for bold faces apart from one for the same family's regular
        // faces.
        asked.push_back(family + " bold");
        return Of(boldFaces, family);
    }
    std::vector<FontFace> FacesCovering(const std::vector<std::string>& languages) const override {
        std::string list;
        // Joins the list in the order given, with no leading plus: zh-tw, zh-cn and en become
        // "zh-tw+zh-cn+en".
        for (const std::string& l : languages) list += (list.empty() ? "" : "+") + l;
        asked.push_back(list);
        return covering;
    }

private:
    static std::vector<FontFace> Of(const std::map<std::string, std::vector<FontFace>>& faces,
                                    const std::string& family) {
        // Uses find because operator[] does not work on a const map, and an unknown family has to
        // give an empty list.
        auto found = faces.find(family);
        return found == faces.end() ? std::vector<FontFace>{} : found->second;
    }
};

// A .ttc file holds several faces and the index picks one. The TC and SC faces here share a file
// and differ only in the index, so a right choice needs both parts.
const FontFace kNotoTc{"/fonts/NotoSansCJK-Regular.ttc", 3};
const FontFace kNotoSc{"/fonts/NotoSansCJK-Regular.ttc", 2};
const FontFace kNotoTcBold{"/fonts/NotoSansCJK-Bold.ttc", 3};
const FontFace kNotoScBold{"/fonts/NotoSansCJK-Bold.ttc", 2};
const FontFace kWqy{"/fonts/wqy-microhei.ttc", 0};
const FontFace kOther{"/fonts/other.ttf", 0};

// One set of installed fonts and the pair that should be chosen from it. An expected bold of
// nullopt means that no bold face is found.
struct FontChoiceCase {
    const char* name;
    std::map<std::string, std::vector<FontFace>> families;
    std::map<std::string, std::vector<FontFace>> boldFaces;
    std::vector<FontFace> covering;
    FontFaces expected;
};

class FontChoiceTest : public ::testing::TestWithParam<FontChoiceCase> {};

TEST_P(FontChoiceTest, PicksThisFace) {
    FakeFonts fonts;
    fonts.families = GetParam().families;
    fonts.boldFaces = GetParam().boldFaces;
    fonts.covering = GetParam().covering;
    FontFaces faces;
    std::string error;
    // A failed search ends the test here, before the faces are compared.
    ASSERT_TRUE(FindFont("", fonts, faces, error)) << error;
    EXPECT_EQ(faces.regular, GetParam().expected.regular);
    EXPECT_EQ(faces.bold, GetParam().expected.bold);
}

// The rows take away the preferred fonts step by step: Noto TC, then Noto SC, then WenQuanYi, then
// any covering face. In the third row only SC has a bold face, and it is not borrowed for the TC
// regular. Where a list holds two faces, the first is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontChoiceTest,
    ::testing::Values(
        FontChoiceCase{"NotoTraditionalFirstWithItsBoldFace",
                   {{"Noto Sans CJK SC", {kNotoSc}}, {"Noto Sans CJK TC", {kNotoTc}}, {"WenQuanYi Micro Hei", {kWqy}}},
                   {{"Noto Sans CJK SC", {kNotoScBold}}, {"Noto Sans CJK TC", {kNotoTcBold}}},
                   {kOther},
                   {kNotoTc, kNotoTcBold}},
        FontChoiceCase{"NotoSimplifiedWithoutTraditional",
                   {{"Noto Sans CJK SC", {kNotoSc}}, {"WenQuanYi Micro Hei", {kWqy}}},
                   {{"Noto Sans CJK SC", {kNotoScBold}}},
                   {kOther},
                   {kNotoSc, kNotoScBold}},
        FontChoiceCase{"NotoWithoutItsBoldFaceStillFirst",
                   {{"Noto Sans CJK TC", {kNotoTc}}, {"WenQuanYi Micro Hei", {kWqy}}},
                   {{"Noto Sans CJK SC", {kNotoScBold}}},
                   {kOther},
                   {kNotoTc, std::nullopt}},
        FontChoiceCase{"WenQuanYiWithoutNotoHasNoBoldFace",
                   {{"WenQuanYi Micro Hei", {kWqy, kOther}}}, {}, {kOther}, {kWqy, std::nullopt}},
        FontChoiceCase{"AnyCoveringFaceLast", {}, {}, {kOther, kWqy}, {kOther, std::nullopt}}),
    testsupport::CaseName{});

TEST(FontFinderTest, ACoveringFaceMustHaveBothChineseScriptsAndEnglish) {
    FakeFonts fonts;
    FontFaces faces;
    std::string error;
    // The result is ignored on purpose. With no fonts at all, the search goes through to its last
    // question, which is the one checked below.
    FindFont("", fonts, faces, error);
    ASSERT_FALSE(fonts.asked.empty());
    EXPECT_EQ(fonts.asked.back(), "zh-tw+zh-cn+en");
}

TEST(FontFinderTest, NothingFoundTellsWhatToInstall) {
    FakeFonts fonts;
    FontFaces faces;
    std::string error;
    EXPECT_FALSE(FindFont("", fonts, faces, error));
    // Compares the whole text, so any change to the wording or the package names has to be made
    // here too.
    EXPECT_EQ(error,
              "no font with Chinese characters was found; install fonts-noto-cjk or fonts-wqy-microhei (Debian), "
              "or pass --font FILE");
}

TEST(FontFinderTest, AGivenFileIsUsedWithoutAsking) {
    FakeFonts fonts;
    // An installed family is on offer, so the empty log below shows that the given file comes
    // before any look-up.
    fonts.families = {{"WenQuanYi Micro Hei", {kWqy}}};
    FontFaces faces;
    std::string error;
    ASSERT_TRUE(FindFont("/home/me/my.ttf", fonts, faces, error));
    // A given file is used as face 0 and gets no bold face.
    EXPECT_EQ(faces, (FontFaces{{"/home/me/my.ttf", 0}, std::nullopt}));
    EXPECT_TRUE(fonts.asked.empty());
}

TEST(FontFinderTest, FontconfigFindsAnInstalledFileAndNoStandInFamilies) {
    FontFaces faces;
    // This test asks the real fontconfig, so what it can check depends on the machine; without a
    // suitable font it is skipped, not failed.
    if (!FindSystemFont(faces)) GTEST_SKIP() << "no font with Chinese characters on this machine";
    EXPECT_TRUE(std::filesystem::is_regular_file(faces.regular.file)) << faces.regular.file;
    EXPECT_GE(faces.regular.index, 0);
    if (faces.bold) {
        EXPECT_TRUE(std::filesystem::is_regular_file(faces.bold->file)) << faces.bold->file;
        // Bold and regular may share a file, but then their indexes must differ.
        EXPECT_NE(*faces.bold, faces.regular);
    }
    // Only real members of a family count, never fontconfig's nearest match.
    EXPECT_TRUE(SystemFonts().FacesOfFamily("Triword No Such Family").empty());
    EXPECT_TRUE(SystemFonts().BoldFacesOfFamily("Triword No Such Family").empty());
}

// Noto Sans CJK (fonts-noto-cjk) installs Regular and Bold together, so
// with it bold text has a face of its own (WenQuanYi Micro Hei has one
// weight, and its bold stays synthetic).
TEST(FontFinderTest, NotoSansCjkComesWithItsBoldFace) {
    // TC is the family preferred in the cases above, so the test makes sense only where it is
    // installed.
    if (SystemFonts().FacesOfFamily("Noto Sans CJK TC").empty()) GTEST_SKIP() << "Noto Sans CJK TC is not installed";
    FontFaces faces;
    ASSERT_TRUE(FindSystemFont(faces));
    // An ASSERT, because the line after it reads the value inside the optional.
    ASSERT_TRUE(faces.bold.has_value()) << faces.regular.file;
    EXPECT_NE(*faces.bold, faces.regular);
}

}  // namespace
