// The paper with hint pages (fixture level 9-3, whose reply I_Read_Paper
// opens it): it records "Paper" = "Get", shows one hint page at a time,
// closes after its closing tween, and in a continued level it sets the
// variable again without showing itself.
#include <gtest/gtest.h>

#include "levels/LookPaperTwo.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kPaper = "Templates/Game/Event/Series_9/3/Paper";

class PaperTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(9, 3));
    }
    static tw::Node* PaperShown() { return tw::Node::FindInScene("Canvas/Paper"); }
    static std::string PagesShown(const LookPaperTwo& paper) {
        std::string shown;
        for (const tw::Ref<tw::Node>& page : paper.tipPages) shown += page->ActiveSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(PaperTest, ReadingThePaperRecordsItAndOpensThePanel) {
    EXPECT_EQ(Hub().GetEventData("Paper"), "");
    Say("I", "Read", "Paper");
    EXPECT_EQ(Hub().GetEventData("Paper"), "Get");
    ASSERT_NE(PaperShown(), nullptr);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(PaperShown()->rect.localScale.x, 1);  // grown open
    EXPECT_FLOAT_EQ(PaperShown()->GetComponent<tw::Group>()->alpha, 1);
}

TEST_F(PaperTest, OneHintPageShowsAtATime) {
    auto* paper = OpenPanel<LookPaperTwo>(kPaper);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(PagesShown(*paper), "000");
    Tap(*paper->GetNode().Find("Device/Tips/Tip2"));
    EXPECT_EQ(PagesShown(*paper), "010");
    Tap(*paper->GetNode().Find("Device/Tips/Tip3"));
    EXPECT_EQ(PagesShown(*paper), "001");
    Tap(*paper->GetNode().Find("Device/Page3/BackButton"));
    EXPECT_EQ(PagesShown(*paper), "000");

    tw::LogCapture log;
    paper->OnOpenTipPage(1);
    paper->OnOpenTipPage(3);  // the paper has three: 0 to 2
    EXPECT_EQ(PagesShown(*paper), "000");
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "there is no hint page 3 (the paper has 3)"), 1);
}

TEST_F(PaperTest, ClosingPlaysTheClosingTweenAndRemovesThePaperHalfASecondLater) {
    auto* paper = OpenPanel<LookPaperTwo>(kPaper);
    ASSERT_NE(paper, nullptr);
    tw::Ref<LookPaperTwo> alive = paper;
    Seconds(0.3f);
    Tap(*paper->GetNode().Find("Face/CloseButton"));
    paper->OnClose();  // a second press changes nothing
    Seconds(0.4f);
    ASSERT_TRUE(alive);
    EXPECT_LT(paper->GetNode().rect.localScale.x, 1);
    Seconds(0.15f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Hub().GetEventData("Paper"), "Get");  // it stays read
}

TEST_F(PaperTest, AContinuedLevelKnowsThePaperWasReadWithoutShowingIt) {
    Say("I", "Read", "Paper");
    Seconds(0.3f);
    Tap(*PaperShown()->Find("Face/CloseButton"));
    Seconds(0.6f);
    Say("I", "Look", "Paper");
    ASSERT_EQ(SavedReplies(), ",I_Read_Paper,I_Look_Paper");

    ASSERT_TRUE(StartGameLevel(9, 3, false));
    EXPECT_EQ(Hub().GetEventData("Paper"), "Get");
    EXPECT_EQ(PaperShown(), nullptr);
    EXPECT_EQ(ResultShown(), "A folded paper.");  // the last reply's text, as a continued level shows it
    EXPECT_EQ(SavedReplies(), ",I_Read_Paper,I_Look_Paper");
}

}  // namespace
