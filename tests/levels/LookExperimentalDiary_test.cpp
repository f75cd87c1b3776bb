// Dr. Hale's diary in the laboratory (level 1-4), through the template the
// game ships: it opens on its title page, pages with its buttons, hides
// each button at its end of the diary, sets the title page's type apart,
// closes at once, and a continued level does not open it again.
#include <gtest/gtest.h>

#include <string>

#include "levels/LookExperimentalDiary.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kDiary = "Templates/Game/Event/Series_1/4/Diary";
constexpr int kPages = 6;

class DiaryTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 4));
    }
    static tw::Node* DiaryShown() { return tw::Node::FindInScene("Canvas/Diary"); }
    // Opens the diary as the hub opens any event and lets it grow open.
    LookExperimentalDiary* Open() {
        auto* diary = OpenPanel<LookExperimentalDiary>(kDiary);
        Seconds(0.3f);
        return diary;
    }
    static void TapButton(LookExperimentalDiary& diary, const char* name) {
        Tap(*diary.GetNode().Find(std::string("Device/") + name));
    }
};

// What a page must look like: its term, its type, and which buttons show.
void ExpectPage(const LookExperimentalDiary& diary, int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(diary.nowPage, page);
    EXPECT_EQ(diary.m_Text->text, tw::Terms::Get("1_4_Diary_Page" + std::to_string(page)));
    EXPECT_EQ(diary.m_Text->settings.fontSize, page == 0 ? 70 : 40);
    EXPECT_EQ(diary.m_Text->settings.alignment, page == 0 ? tw::Alignment::MiddleCenter : tw::Alignment::MiddleLeft);
    EXPECT_EQ(diary.previousObj->ActiveSelf(), page != 0);
    EXPECT_EQ(diary.nextObj->ActiveSelf(), page != kPages - 1);
}

TEST_F(DiaryTest, LookingAtTheDiaryOpensItOnItsTitlePage) {
    Say("I", "Open", "LabDesk");
    tw::LogCapture log;
    Say("I", "Look", "HaleDiary");
    ASSERT_NE(DiaryShown(), nullptr);
    auto* diary = DiaryShown()->GetComponent<LookExperimentalDiary>();
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->maxPage, kPages);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "開啟日記"), 1);
    ExpectPage(*diary, 0);
}

TEST_F(DiaryTest, TheButtonsPageToTheEndAndBackAndHideAtEachEnd) {
    auto* diary = Open();
    ASSERT_NE(diary, nullptr);
    tw::LogCapture log;
    for (int page = 1; page < kPages; ++page) {
        TapButton(*diary, "Next");
        ExpectPage(*diary, page);
    }
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "下一頁"), kPages - 1);
    for (int page = kPages - 2; page >= 0; --page) {
        TapButton(*diary, "Previous");
        ExpectPage(*diary, page);
    }
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "上一頁"), kPages - 1);
}

TEST_F(DiaryTest, ADiaryOfOnePageShowsNeitherButton) {
    auto* diary = Open();
    ASSERT_NE(diary, nullptr);
    diary->maxPage = 1;
    diary->ChecktBtn();
    EXPECT_FALSE(diary->previousObj->ActiveSelf());
    EXPECT_FALSE(diary->nextObj->ActiveSelf());
}

TEST_F(DiaryTest, ReopeningStartsAgainOnTheTitlePage) {
    auto* diary = Open();
    ASSERT_NE(diary, nullptr);
    TapButton(*diary, "Next");
    TapButton(*diary, "Next");
    Tap(*diary->GetNode().Find("Face/CloseButton"));
    auto* again = Open();
    ASSERT_NE(again, nullptr);
    ExpectPage(*again, 0);
}

TEST_F(DiaryTest, TheCloseButtonRemovesTheDiaryAtOnce) {
    auto* diary = Open();
    ASSERT_NE(diary, nullptr);
    tw::Ref<LookExperimentalDiary> alive = diary;
    TapButton(*diary, "Next");
    Tap(*diary->GetNode().Find("Face/CloseButton"));
    EXPECT_TRUE(!alive || alive->GetNode().Removed());
    Frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(DiaryShown(), nullptr);
}

TEST_F(DiaryTest, AContinuedLevelDoesNotOpenTheDiaryAgain) {
    Say("I", "Open", "LabDesk");
    Say("I", "Look", "HaleDiary");
    ASSERT_NE(DiaryShown(), nullptr);
    Tap(*DiaryShown()->Find("Face/CloseButton"));
    Frames(1);
    ASSERT_EQ(SavedReplies(), ",I_Open_LabDesk,I_Look_HaleDiary");

    ASSERT_TRUE(StartGameLevel(1, 4, false));
    EXPECT_EQ(DiaryShown(), nullptr);
    EXPECT_NE(Card("HaleDiary"), nullptr);
    EXPECT_EQ(SavedReplies(), ",I_Open_LabDesk,I_Look_HaleDiary");
}

}  // namespace
