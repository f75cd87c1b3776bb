// The rating prompt on the game's template: the level end it records (save
// cleared, the newest level counted and reported once, an older one
// neither), the hand-over to the end screen with the load flag it was
// opened with from each of its buttons, the store page, one hand-over for
// two presses, the real end screen after it reporting nothing more, and a
// story ending after it reporting a first ending only when the prompt did
// not.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/PlayerData.h"
#include "engine/GameEnd.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/analytics.h"
#include "platform/io/files.h"
#include "platform/io/system.h"
#include "puzzles/Rating.h"
#include "services/GameSettings.h"
#include "support/case_names.h"
#include "support/game_world.h"
#include "support/mechanisms_fixture.h"

using namespace tw;

namespace {

// How many "LevelComplete" events the analytics layer wrote.
int LevelCompleteEventsSent() {
    std::string text;
    if (!Files::DataExists(Analytics::kFile) || !Files::ReadData(Analytics::kFile, text)) return 0;
    int sent = 0;
    const std::string name = "\"LevelComplete\"";
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) ++sent;
    return sent;
}

class RatingTest : public MechanismsFixture {
protected:
    void SetUp() override {
        MechanismsFixture::SetUp();
        GameSettings::Reload();
        PlayerData& record = *PlayerData::Create();
        record.tempSeries = 1;
        record.tempLevel = 1;
        record.tempLevelData = ",I_Look_Door";
    }
    void TearDown() override {
        GameSettings::Reload();
        MechanismsFixture::TearDown();
    }
    // The game's prompt, handing over to `end` (the game's end screen when
    // empty), opened.
    Rating& OpenPrompt(bool isLoadGame = false, const std::string& end = "") {
        Rating& prompt = MakeBoard<Rating>("Rating");
        if (!end.empty()) prompt.gameEndTemplate = end;
        prompt.loadGameExcute = true;
        Open(prompt, isLoadGame);
        Seconds(0.3f);
        return prompt;
    }
};

struct RecordCase {
    const char* name;
    int unlocked;  // series 1's newest level before; the level ended is 1
    int unlockedAfter;
    int reports;
};

class RatingRecordTest : public RatingTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RatingRecordTest, OpeningItEndsTheLevelAndReportsOnlyAFirstCompletion) {
    PlayerData::Create()->unLockLevel_new[0] = GetParam().unlocked;
    LogCapture log;
    OpenPrompt();
    const PlayerData saved = testsupport::RecordOnDisk();
    EXPECT_EQ(saved.unLockLevel_new[0], GetParam().unlockedAfter);
    EXPECT_EQ(saved.tempSeries, -1);
    EXPECT_EQ(saved.tempLevel, -1);
    EXPECT_EQ(saved.tempLevelData, "");
    EXPECT_EQ(log.Count(LogLevel::Info, "紀錄 玩家完成關卡 Story : 1, Level : 1"), GetParam().reports);
    EXPECT_EQ(LevelCompleteEventsSent(), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingRecordTest,
                         ::testing::Values(RecordCase{"TheNewestLevel", 1, 2, 1},
                                           RecordCase{"ALevelFinishedBefore", 4, 4, 0}),
                         testsupport::CaseName{});

struct HandOverCase {
    const char* name;
    const char* button;  // the object tapped under the prompt
    bool isLoadGame;
};

class RatingHandOverTest : public RatingTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(RatingHandOverTest, EachButtonHandsOverToTheEndScreenWithTheSameLoadFlag) {
    Rating& prompt = OpenPrompt(GetParam().isLoadGame, "Templates/Game/Event/Public/ReplayProbe");
    Ref<Rating> alive = &prompt;
    Node* parent = prompt.GetNode().Parent();
    Tap(Part(prompt, GetParam().button));
    EXPECT_FALSE(alive);
    ASSERT_EQ(ProbeEvent::Starts().size(), 1u);
    EXPECT_EQ(ProbeEvent::Starts()[0].isLoadGame, GetParam().isLoadGame);
    EXPECT_NE(parent->FindChild("ReplayProbe"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingHandOverTest,
                         ::testing::Values(HandOverCase{"RateInPlay", "Content/RateButton", false},
                                           HandOverCase{"RateInAReplay", "Content/RateButton", true},
                                           HandOverCase{"SkipInPlay", "Content/SkipButton", false},
                                           HandOverCase{"SkipInAReplay", "Content/SkipButton", true},
                                           HandOverCase{"CloseInPlay", "Face/CloseButton", false}),
                         testsupport::CaseName{});

TEST_F(RatingTest, RatingOpensTheStorePageOfTheSettings) {
    Rating& prompt = OpenPrompt(false, "Templates/Game/Event/Public/ReplayProbe");
    prompt.OnRating();
    EXPECT_EQ(System::LastOpenedURL(), GameSettings::Link("RatingStore"));
    EXPECT_EQ(System::LastOpenedURL(), "https://example.com/triword/EXAMPLE-rating-store");
}

TEST_F(RatingTest, TwoPressesInOneFrameHandOverOnce) {
    Rating& prompt = OpenPrompt(false, "Templates/Game/Event/Public/ReplayProbe");
    prompt.OnSkip();
    prompt.OnRating();
    EXPECT_EQ(ProbeEvent::Starts().size(), 1u);
}

TEST_F(RatingTest, TheEndScreenThatFollowsFindsTheLevelCountedAndReportsNothingMore) {
    Rating& prompt = OpenPrompt();
    Node* canvas = prompt.GetNode().Parent();
    Tap(Part(prompt, "Content/SkipButton"));
    EXPECT_NE(canvas->FindChild("GameEnd"), nullptr);
    EXPECT_EQ(PlayerData::Create()->unLockLevel_new[0], 2);
    EXPECT_EQ(LevelCompleteEventsSent(), 1);
}

// A level that ends in a story ending through the prompt (the gallery's
// true ending): the completion is reported once, by whichever of the two
// counts it first; the ending is recorded either way.
struct EndingCase {
    const char* name;
    int unlocked;  // series 1's newest level before; the level ended is 1
};

class RatingToStoryEndTest : public RatingTest, public ::testing::WithParamInterface<EndingCase> {
protected:
    static constexpr const char* kEnding = "Templates/Game/Event/Public/RatingEndingProbe";
    void SetUp() override {
        RatingTest::SetUp();
        std::ofstream(ContentDir() / (std::string(kEnding) + ".json"))
            << R"({"template": "Templates/Game/Event/Public/StoryEnd", "name": "RatingEndingProbe",
                  "components": [{"type": "StoryEnd", "storyNumber": 0, "endNumber": 8, "endType": "TrueEnd"}]})";
    }
};

TEST_P(RatingToStoryEndTest, AFirstEndingThroughThePromptIsReportedOnce) {
    PlayerData& record = *PlayerData::Create();
    record.unLockLevel_new[0] = GetParam().unlocked;
    record.completeStory[0] = 7;
    Rating& prompt = OpenPrompt(false, kEnding);
    Node* canvas = prompt.GetNode().Parent();
    Tap(Part(prompt, "Content/SkipButton"));
    ASSERT_NE(canvas->FindChild("RatingEndingProbe"), nullptr);
    EXPECT_EQ(testsupport::RecordOnDisk().completeStory[0], 15);
    EXPECT_EQ(LevelCompleteEventsSent(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingToStoryEndTest,
                         ::testing::Values(EndingCase{"TheNewestLevel", 1}, EndingCase{"ALevelFinishedBefore", 4}),
                         testsupport::CaseName{});

}  // namespace
