// The kitchen's scripted steps (level 8 of series 1) as the level ships
// them: Aunt Wen answers through the cellar door what I did just before;
// the tap turns on and off by turns and stays as it was on a continued
// level; the congee sends its blurring reply only the first time; the
// misted window's numbers swim only once the congee is eaten.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kKitchenSteps = "Templates/Game/Event/Series_1/8/";

class KitchenStepsFixture : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 8));
    }
    // Opens the step template by name and plays until its text is typed.
    void Run(const std::string& name, bool isLoadGame = false) {
        Hub().OpenEventTemplate(kKitchenSteps + name, isLoadGame);
        UntilSettled();
        UntilTyped();
    }
    // The text a case expects: its term, or (none) the start text left as it was.
    static std::string Expected(const char* term) {
        return *term ? tw::Terms::Get(term) : tw::Terms::Get("1_8_StartText");
    }
};

struct WenHearsPrevious {
    const char* name;
    const char* previousReply;
    const char* term;  // what she answers; "" for nothing said
};

constexpr WenHearsPrevious kWenHears[] = {
    {"AfterTheSafe", "I_Complete_WenSafe", "1_8_WenHears_Safe"},
    {"AfterTheNotebook", "I_Look_WenNotebook", "1_8_WenHears_Safe"},
    {"AfterTheTapTurned", "I_Use_KitchenTap", "1_8_WenHears_Tap"},
    {"AfterTheTapOpened", "I_Open_KitchenTap", "1_8_WenHears_Tap"},
    {"AfterTheCongeeTook", "I_Complete_Congee", "1_8_WenHears_Congee"},
    {"AfterMoreCongee", "I_Use_Congee", "1_8_WenHears_Congee"},
    {"AfterTheSafeWasOnlyLookedAt", "I_Look_WenSafe", ""},
    {"AtTheStartOfTheLevel", "", ""},
};

class WenHearsTest : public KitchenStepsFixture, public ::testing::WithParamInterface<WenHearsPrevious> {};

TEST_P(WenHearsTest, AnswersWhatIDidJustBefore) {
    Hub().preReplyAnswer = GetParam().previousReply;
    Run("WenHears");
    EXPECT_EQ(ResultShown(), Expected(GetParam().term));
}

INSTANTIATE_TEST_SUITE_P(PreviousReplies, WenHearsTest, ::testing::ValuesIn(kWenHears), testsupport::CaseName{});

struct KitchenTapTurn {
    const char* name;
    const char* before;  // "Tap" before the turn
    const char* after;
    const char* term;
};

constexpr KitchenTapTurn kKitchenTapTurns[] = {
    {"Off_TurnsOn", "", "On", "1_8_Tap_Running"},
    {"On_TurnsOff", "On", "", "1_8_Tap_Shut"},
};

class KitchenTapTest : public KitchenStepsFixture, public ::testing::WithParamInterface<KitchenTapTurn> {};

TEST_P(KitchenTapTest, TurnsToTheOtherStateAndSaysSo) {
    Hub().SetEventData("Tap", GetParam().before);
    Run("TurnTap");
    EXPECT_EQ(Hub().GetEventData("Tap"), GetParam().after);
    EXPECT_EQ(ResultShown(), Expected(GetParam().term));
}

// Replayed on a continued level, the turn is made again but says nothing.
TEST_P(KitchenTapTest, TurnsSilentlyWhenReplayed) {
    Hub().SetEventData("Tap", GetParam().before);
    Run("TurnTap", true);
    EXPECT_EQ(Hub().GetEventData("Tap"), GetParam().after);
    EXPECT_EQ(ResultShown(), Expected(""));
}

INSTANTIATE_TEST_SUITE_P(Turns, KitchenTapTest, ::testing::ValuesIn(kKitchenTapTurns), testsupport::CaseName{});

using KitchenStepsTest = KitchenStepsFixture;

TEST_F(KitchenStepsTest, TheFirstSpoonfulsSendTheBlurringReplyAndLaterOnesDoNot) {
    Run("TasteCongee");
    EXPECT_EQ(Hub().GetEventData("Congee"), "Eaten");
    EXPECT_EQ(SavedReplies(), ",I_Complete_Congee");
    Run("TasteCongee");
    EXPECT_EQ(SavedReplies(), ",I_Complete_Congee");
}

TEST_F(KitchenStepsTest, ReplayedTheCongeeIsEatenAgainWithoutSendingItsReplyTwice) {
    Run("TasteCongee", true);
    EXPECT_EQ(Hub().GetEventData("Congee"), "Eaten");
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(KitchenStepsTest, TheNumbersInTheMistSwimOnlyOnceTheCongeeIsEaten) {
    Run("ReadMistyWindow");
    EXPECT_EQ(ResultShown(), Expected(""));
    Hub().SetEventData("Congee", "Eaten");
    Run("ReadMistyWindow");
    EXPECT_EQ(ResultShown(), Expected("1_8_MistyWindow_Drowsy"));
}

}  // namespace
