// The content checker finds what a level designer got wrong, naming the
// file and the key.
#include <gtest/gtest.h>

#include <algorithm>

#include "check/ContentCheck.h"
#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"

namespace {

// Runs FindContentProblems over the shipped content or over a broken fixture and looks at the
// lines it returns. The content folder and the loaded terms are global, so each test sets the
// folder before it checks, and TearDown puts the shipped ones back for the next test. The fixture
// tests look for parts of lines instead of comparing the whole list, so other problems in the same
// fixture do not fail them.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override { tw::Frame::Reset(); }
    void TearDown() override {
        // The folder goes back before the terms are loaded, so that the reload takes the shipped
        // terms and not the fixture's.
        tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        tw::Terms::LoadAll();
        tw::Frame::Reset();
    }
    static bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
        // One line holding the part anywhere is enough; an empty list gives false.
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    }
};

TEST_F(ContentCheckTest, ShippedContentHasNoProblems) {
    tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
    std::vector<std::string> problems = FindContentProblems();
    // Each problem becomes a failure of its own, so one run shows the whole list.
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(ContentCheckTest, NamesADuplicateAnswerKeyAndAMissingTerm) {
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/check/content");
    std::vector<std::string> problems = FindContentProblems();
    EXPECT_TRUE(Mentions(problems, "Game_1_1.txt")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "I_Look_Box")) << ::testing::PrintToString(problems);
    // The hint text lacks its Simplified Chinese cell.
    EXPECT_TRUE(Mentions(problems, "1_1_GameTip_Box")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "SimplifiedChinese")) << ::testing::PrintToString(problems);
}

TEST_F(ContentCheckTest, NamesTheTermsOfLabelsAndOfTheGameItselfAndTheSettingsFile) {
    tw::Files::SetContentFolder(TRIWORD_TEST_DIR "/fixtures/check/content");
    std::vector<std::string> problems = FindContentProblems();
    EXPECT_TRUE(Mentions(problems, "Templates/Badge.json: Badge_Unwritten: no term (a label's text)"))
        << ::testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "Home_Making: no term (a text of the game)")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "Series_1_Name")) << ::testing::PrintToString(problems);
    // The fixture has no settings file at all.
    EXPECT_TRUE(Mentions(problems, "Settings/GameSettings.json")) << ::testing::PrintToString(problems);
}

}  // namespace
