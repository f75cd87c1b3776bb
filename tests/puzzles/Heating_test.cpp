// The boiler on the game's template: the two bands of the first stage and
// the second, the drain, presses capped at 1, the strict hold times, the
// fall back to the first stage, the reply sent once as the panel goes, a
// finger held on the heat button, and the countdown's numbers.
#include <gtest/gtest.h>

#include "events/LockPanel.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "puzzles/Heating.h"
#include "support/case_names.h"
#include "support/mechanisms_fixture.h"

using namespace tw;

namespace {

struct CountdownCase {
    const char* name;
    float seconds;
    const char* shown;
};

class HeatingCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(HeatingCountdownTest, ShowsTheSecondsLeftAsAPlainNumberOfSevenDigits) {
    EXPECT_EQ(Heating::CountdownText(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatingCountdownTest,
                         ::testing::Values(CountdownCase{"OneFrameIn", 5 - 1 / 60.f, "4.983333"},
                                           CountdownCase{"WholeSeconds", 10, "10"},
                                           CountdownCase{"AFraction", 0.25f, "0.25"},
                                           CountdownCase{"TinyButNoExponent", 0.00001f, "0.00001"},
                                           CountdownCase{"Nothing", 0, "0"},
                                           // the frame in which the hold ends may overshoot
                                           CountdownCase{"PastTheEndShowsNothingLeft", -0.0166f, "0"}),
                         testsupport::CaseName{});

class HeatingTest : public MechanismsFixture {
protected:
    // The game's boiler, its reply a key of the fixture level, opened. The
    // drain is off unless a test turns it on, so a heat set stays.
    Heating& OpenBoiler() {
        Heating& boiler = MakeBoard<Heating>("Heating");
        boiler.replyAnswer = "I_Look_Lamp";
        boiler.heatingReduce = 0;
        Open(boiler);
        Seconds(0.3f);  // the opening tween
        return boiler;
    }
    // Frames of a quarter second: their sums are exact, so a hold of 5 s
    // is exactly twenty of them.
    static void QuarterSeconds(int count) {
        for (int i = 0; i < count; ++i) Frame::Run(0.25f);
    }
    static std::string Countdown(const Heating& boiler) { return boiler.resultTime->text; }
    static std::string Feedback(const Heating& boiler) {
        return boiler.GetNode().GetComponent<LockPanel>()->feedback->text;
    }
    // Into the second stage with the first held.
    static void HoldStageOne(Heating& boiler) {
        boiler.heatingValue = 0.5f;
        QuarterSeconds(21);
        ASSERT_EQ(boiler.heatingStatus, Heating::HeatingStatus::Two);
    }
};

TEST_F(HeatingTest, TheGamesBoilerOpensEmptyWithItsMarksOnTheBand) {
    Heating& boiler = OpenBoiler();
    EXPECT_EQ(boiler.heatingValue, 0);
    EXPECT_EQ(boiler.heatingBarImage->fillAmount, 0);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::One);
    EXPECT_EQ(Countdown(boiler), "");
    EXPECT_EQ(boiler.bandMarker->rect.anchorMin.y, 0.44f);
    EXPECT_EQ(boiler.bandMarker->rect.anchorMax.y, 0.6f);
    EXPECT_EQ(boiler.highMarker->rect.anchorMin.y, 0.77f);
    EXPECT_EQ(Feedback(boiler), "Keep the heat inside the amber band.");
}

struct BandCase {
    const char* name;
    bool secondStage;
    float heat;
    bool counts;           // the stage's time runs
    const char* countdown;  // after a second held and a quarter more
};

class HeatingBandTest : public HeatingTest, public ::testing::WithParamInterface<BandCase> {};

// The first stage counts strictly inside the band and shows the countdown
// on its edges too; the second counts only above the mark, and between the
// band and the mark starts its time again.
TEST_P(HeatingBandTest, EachStageCountsOnlyWhereItWantsTheHeat) {
    Heating& boiler = OpenBoiler();
    if (GetParam().secondStage) HoldStageOne(boiler);
    const Heating::HeatingStatus stage = boiler.heatingStatus;
    boiler.heatingValue = GetParam().heat;
    boiler.tempTime = 1;
    QuarterSeconds(1);
    EXPECT_EQ(boiler.tempTime, GetParam().counts ? 1.25f : 0);
    EXPECT_EQ(Countdown(boiler), GetParam().countdown);
    EXPECT_EQ(boiler.heatingStatus, stage);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatingBandTest,
                         ::testing::Values(BandCase{"OneBelowTheBand", false, 0.43f, false, ""},
                                           BandCase{"OneOnTheBandsLowerEdge", false, 0.44f, false, "5"},
                                           BandCase{"OneInsideTheBand", false, 0.5f, true, "3.75"},
                                           BandCase{"OneOnTheBandsUpperEdge", false, 0.6f, false, "5"},
                                           BandCase{"OneAboveTheBand", false, 0.61f, false, ""},
                                           BandCase{"TwoOnTheBandsLowerEdge", true, 0.44f, false, ""},
                                           BandCase{"TwoInTheBand", true, 0.5f, false, ""},
                                           BandCase{"TwoOnTheMark", true, 0.77f, false, ""},
                                           BandCase{"TwoAboveTheMark", true, 0.78f, true, "8.75"},
                                           BandCase{"TwoAtTheTop", true, 1, true, "8.75"}),
                         testsupport::CaseName{});

TEST_F(HeatingTest, TheFirstStageNeedsMoreThanItsFiveSeconds) {
    Heating& boiler = OpenBoiler();
    boiler.heatingValue = 0.5f;
    QuarterSeconds(20);
    EXPECT_EQ(boiler.tempTime, 5);
    EXPECT_EQ(Countdown(boiler), "0");
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::One);
    QuarterSeconds(1);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::Two);
    EXPECT_EQ(boiler.tempTime, 0);
    EXPECT_EQ(Feedback(boiler), "Now drive it past the orange mark and hold it there!");
}

TEST_F(HeatingTest, LeavingTheBandInTheFirstStageStartsItsTimeAgain) {
    Heating& boiler = OpenBoiler();
    boiler.heatingValue = 0.5f;
    QuarterSeconds(16);
    boiler.heatingValue = 0.7f;
    QuarterSeconds(1);
    boiler.heatingValue = 0.5f;
    QuarterSeconds(20);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::One);
    QuarterSeconds(1);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::Two);
}

TEST_F(HeatingTest, FallingUnderTheBandInTheSecondStageGoesBackToTheFirstAndLeavesTheCountdown) {
    Heating& boiler = OpenBoiler();
    HoldStageOne(boiler);
    boiler.heatingValue = 0.9f;
    QuarterSeconds(4);
    ASSERT_EQ(Countdown(boiler), "9");
    boiler.heatingValue = 0.43f;
    QuarterSeconds(1);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::One);
    EXPECT_EQ(boiler.tempTime, 0);
    EXPECT_EQ(Countdown(boiler), "9");  // that frame leaves the text alone
    EXPECT_EQ(Feedback(boiler), "The fire sank. Steady it in the band again.");
    QuarterSeconds(1);
    EXPECT_EQ(Countdown(boiler), "");  // below the band in the first stage
}

TEST_F(HeatingTest, HeldAboveTheMarkForMoreThanTenSecondsItRepliesOnceAndGoesTheNextFrame) {
    Heating& boiler = OpenBoiler();
    Ref<Heating> alive = &boiler;
    HoldStageOne(boiler);
    boiler.heatingValue = 0.9f;
    LogCapture log;
    QuarterSeconds(40);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::Two);
    QuarterSeconds(1);
    EXPECT_EQ(boiler.heatingStatus, Heating::HeatingStatus::Complete);
    ASSERT_TRUE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "完成"), 0);
    Frames(1);
    EXPECT_FALSE(alive);  // at once: no closing animation
    EXPECT_EQ(log.Count(LogLevel::Info, "完成"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案 : I_Look_Lamp"), 1);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(HeatingTest, TheHeatDrainsByItselfAndStopsAtNothing) {
    Heating& boiler = OpenBoiler();
    boiler.heatingReduce = 0.1f;
    boiler.heatingValue = 0.5f;
    QuarterSeconds(4);
    EXPECT_NEAR(boiler.heatingValue, 0.4f, 1e-5f);
    EXPECT_EQ(boiler.heatingBarImage->fillAmount, boiler.heatingValue);
    QuarterSeconds(20);
    EXPECT_EQ(boiler.heatingValue, 0);
    EXPECT_EQ(boiler.heatingBarImage->fillAmount, 0);
}

TEST_F(HeatingTest, PressesThatWouldPassTheTopLeaveTheHeatAtOne) {
    Heating& boiler = OpenBoiler();
    boiler.heatingValue = 0.98f;
    boiler.OnHeating();
    EXPECT_EQ(boiler.heatingValue, 1);
    boiler.OnHeating();
    EXPECT_EQ(boiler.heatingValue, 1);
    EXPECT_EQ(boiler.heatingBarImage->fillAmount, 1);
}

TEST_F(HeatingTest, AFingerHeldOnTheButtonHeatsOnUntilItIsLifted) {
    Heating& boiler = OpenBoiler();
    Node& button = Part(boiler, "Device/StokeButton");
    PressOn(button);
    EXPECT_FLOAT_EQ(boiler.heatingValue, 0.05f);  // at the press
    Seconds(0.5f);                                 // three more presses, every 0.15 s
    EXPECT_FLOAT_EQ(boiler.heatingValue, 0.2f);
    Lift();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(boiler.heatingValue, 0.2f);
}

TEST_F(HeatingTest, AClosedOrClosingBoilerTakesNoHeatAndSendsNothing) {
    Heating& boiler = OpenBoiler();
    Ref<Heating> alive = &boiler;
    HoldStageOne(boiler);
    boiler.heatingValue = 0.9f;
    QuarterSeconds(39);  // a quarter second short of the reply
    Tap(Part(boiler, "Face/CloseButton"));
    boiler.OnHeating();
    EXPECT_EQ(boiler.heatingValue, 0.9f);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(HeatingTest, ItsCardKeepsItShut) {
    Heating& boiler = MakeBoard<Heating>("Heating");
    boiler.completeItem = "Door";  // held
    Ref<Heating> alive = &boiler;
    Open(boiler);
    EXPECT_FALSE(alive);
    UntilTyped();
    EXPECT_EQ(ResultShown(), "Already open.");
}

}  // namespace
