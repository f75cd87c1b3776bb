// What the solver may do with the laboratory's two panels: the Morse key's
// one entry, its template's answer keyed signal by signal on the live
// panel (which then opens the iron door once), and the diary, which offers
// no entry; leaving either closes it without a reply.
#include <gtest/gtest.h>

#include <string>

#include "events/MorseCode.h"
#include "levels/LookExperimentalDiary.h"
#include "solver/EventMoves.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kMorseKey = "Templates/Game/Event/Series_1/4/MorseKey";
constexpr const char* kDiary = "Templates/Game/Event/Series_1/4/Diary";

class LaboratoryMovesTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 4));
    }
    // Opens the panel and finds its moves; null when either is missing.
    const EventMoves* Open(const char* path) {
        panel_ = Hub().OpenEventTemplate(path, false);
        Seconds(0.3f);
        return panel_ ? FindEventMoves(panel_->Type()) : nullptr;
    }
    EventBase* panel_ = nullptr;
};

TEST_F(LaboratoryMovesTest, TheMorseKeysAnswerIsKeyedOnThePanelAndOpensTheDoorOnce) {
    const EventMoves* moves = Open(kMorseKey);
    ASSERT_NE(moves, nullptr);
    tw::Ref<EventBase> alive = panel_;
    const std::vector<PanelEntry> entries = moves->entries(*panel_);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, "—●●●↵●↵●—●●↵●—●●");
    entries[0].enter(*panel_);
    EXPECT_EQ(static_cast<MorseCode&>(*panel_).nowAnswer, "—●●●↵●↵●—●●↵●—●●");  // every signal keyed
    UntilSettled();
    Seconds(1.2f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Complete_Telegraph");
    EXPECT_NE(Card("UnlockedDoor"), nullptr);
}

struct LeaveCase {
    const char* name;
    const char* templatePath;
};

class LaboratoryLeaveTest : public LaboratoryMovesTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LaboratoryLeaveTest, LeavingClosesThePanelWithoutAReply) {
    const EventMoves* moves = Open(GetParam().templatePath);
    ASSERT_NE(moves, nullptr);
    tw::Ref<EventBase> alive = panel_;
    moves->leave(*panel_);
    UntilSettled();
    Seconds(0.6f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(Panels, LaboratoryLeaveTest,
                         ::testing::Values(LeaveCase{"MorseKey", kMorseKey}, LeaveCase{"Diary", kDiary}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(LaboratoryMovesTest, TheDiaryOffersNoEntry) {
    const EventMoves* moves = Open(kDiary);
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(moves->entries(*panel_).empty());
}

}  // namespace
