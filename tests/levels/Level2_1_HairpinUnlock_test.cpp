// The corridor's pin lock, as the game ships it, played with its buttons:
// the order 3, 1, 4, 2, the partial lifts along the hairpin's shaft, the
// slides at the ends of the row, input during a move, the opening, and a
// lift once all four pins are set.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "events/LockPanel.h"
#include "levels/Level2_1_HairpinUnlock.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kHairpinLock = "Templates/Game/Event/Series_1/2/HairpinLock";
constexpr float kRestHeight = -35, kLowerRestHeight = -60;  // as the template lays the pins

using Hairpin = Level2_1_HairpinUnlock;

class HairpinTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 2));
        lock_ = OpenPanel<Hairpin>(kHairpinLock);
        ASSERT_NE(lock_, nullptr);
        Seconds(0.3f);
    }

    Hairpin& Lock() { return *lock_; }
    tw::Node& Button(const std::string& name) { return *Lock().GetNode().Find("Device/Buttons/" + name); }
    // Taps the slide buttons until the tip is under `pin` (1 to 4), each
    // slide played out.
    void SlideTo(int pin) {
        while (Lock().select != pin - 1) {
            Tap(Button(Lock().select < pin - 1 ? "RightButton" : "LeftButton"));
            Seconds(0.3f);
        }
    }
    // The highest each pin and its lower part reach during a lift at `pin`.
    struct Peaks {
        std::array<float, 4> upper, lower;
    };
    Peaks LiftAt(int pin) {
        SlideTo(pin);
        Peaks peaks{};
        peaks.upper.fill(-1000);
        peaks.lower.fill(-1000);
        Tap(Button("LiftButton"));
        for (int frame = 0; frame < 45; ++frame) {
            for (size_t p = 0; p < 4; ++p) {
                peaks.upper[p] = std::max(peaks.upper[p], Height(Lock().itemsTweenPosition[p]));
                peaks.lower[p] = std::max(peaks.lower[p], Height(Lock().collisionsTweenPosition[p]));
            }
            Frames(1);
        }
        return peaks;
    }
    static float Height(const tw::Ref<UTweenPosition>& part) { return part->GetNode().rect.anchoredPosition.y; }
    std::string SetPins() const {
        std::string set;
        for (bool pin : lock_->completeAnswer) set += pin ? '1' : '0';
        return set;
    }

private:
    Hairpin* lock_ = nullptr;
};

struct OrderCase {
    const char* name;
    std::vector<int> lifts;  // pin numbers, in order
    const char* entry;       // nowAnswer after them
    const char* setPins;     // pins 1 to 4 set ('1') or not
};

class HairpinOrderTest : public HairpinTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(HairpinOrderTest, OnlyTheNextPinOfTheOrderStaysUpAndAWrongLiftUndoesNothing) {
    for (int pin : GetParam().lifts) LiftAt(pin);
    EXPECT_EQ(Lock().nowAnswer, GetParam().entry);
    EXPECT_EQ(SetPins(), GetParam().setPins);
    EXPECT_EQ(Lock().rightIndex, static_cast<int>(std::string(GetParam().entry).size()));
    // A set pin stays up; the others are back at rest.
    for (size_t p = 0; p < 4; ++p)
        EXPECT_FLOAT_EQ(Height(Lock().itemsTweenPosition[p]), Lock().completeAnswer[p] ? 105 : kRestHeight) << p;
}

INSTANTIATE_TEST_SUITE_P(Lifts, HairpinOrderTest,
                         ::testing::Values(OrderCase{"PinTwoFirstSetsNothing", {2}, "", "0000"},
                                           OrderCase{"PinThreeFirstSetsIt", {3}, "3", "0010"},
                                           OrderCase{"ThenPinOne", {3, 1}, "31", "1010"},
                                           OrderCase{"AWrongLiftBetweenUndoesNothing", {3, 2, 1}, "31", "1010"},
                                           OrderCase{"ASetPinLiftedAgainAddsNothing", {3, 3}, "3", "0010"},
                                           OrderCase{"TheRightPinsInAnotherOrder", {1, 3, 2, 4}, "3", "0010"},
                                           OrderCase{"ThreeOfFour", {3, 1, 4}, "314", "1011"}),
                         testsupport::CaseName{});

TEST_F(HairpinTest, ALiftPushesThePinAtTheTipFullyAndThoseAlongTheShaftLessAndLess) {
    const Peaks peaks = LiftAt(4);  // pin 4 is not next, so nothing is set
    for (size_t p = 0; p < 4; ++p) {
        const float distance = static_cast<float>(3 - p);
        EXPECT_NEAR(peaks.upper[p], 105 - 45 * distance, 1.5f) << "pin " << p + 1;
        EXPECT_NEAR(peaks.lower[p], 80 - 45 * distance, 1.5f) << "pin " << p + 1;
        EXPECT_FLOAT_EQ(Height(Lock().itemsTweenPosition[p]), kRestHeight);
        EXPECT_FLOAT_EQ(Height(Lock().collisionsTweenPosition[p]), kLowerRestHeight);
    }
    EXPECT_EQ(SetPins(), "0000");
}

TEST_F(HairpinTest, ASetPinIsNotMovedAgainButItsLowerPartIsPushed) {
    LiftAt(3);
    const Peaks peaks = LiftAt(4);
    EXPECT_FLOAT_EQ(peaks.upper[2], 105);
    EXPECT_NEAR(peaks.lower[2], 35, 1.5f);
    EXPECT_FLOAT_EQ(Height(Lock().collisionsTweenPosition[2]), kLowerRestHeight);
}

TEST_F(HairpinTest, SlidesAtTheEndsOfTheRowStillPlayAndStayInPlace) {
    tw::Node& hairpin = *Lock().HairClipRectTransform;
    const tw::Vec2 atPinOne = hairpin.rect.anchoredPosition;
    tw::LogCapture log;
    Tap(Button("LeftButton"));
    EXPECT_EQ(Lock().status, Hairpin::Status::Work);
    Seconds(0.3f);
    EXPECT_EQ(Lock().status, Hairpin::Status::Idle);
    EXPECT_EQ(Lock().select, 0);
    EXPECT_EQ(hairpin.rect.anchoredPosition, atPinOne);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "左"), 1);

    SlideTo(4);
    EXPECT_FLOAT_EQ(hairpin.rect.anchoredPosition.x, Hairpin::HairClipPositions[3].x);
    Tap(Button("RightButton"));
    EXPECT_EQ(Lock().status, Hairpin::Status::Work);
    Seconds(0.3f);
    EXPECT_EQ(Lock().select, 3);
    EXPECT_FLOAT_EQ(hairpin.rect.anchoredPosition.x, Hairpin::HairClipPositions[3].x);
}

TEST_F(HairpinTest, ButtonsPressedWhileTheHairpinMovesAreIgnored) {
    tw::LogCapture log;
    Tap(Button("RightButton"));
    Tap(Button("RightButton"));
    Tap(Button("LiftButton"));
    Seconds(0.3f);
    EXPECT_EQ(Lock().select, 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "右"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "壓下"), 0);

    Tap(Button("LiftButton"));
    Tap(Button("LeftButton"));
    Tap(Button("LiftButton"));
    Seconds(0.6f);
    EXPECT_EQ(Lock().select, 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "壓下"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "左"), 0);
}

TEST_F(HairpinTest, TheFourthPinOpensTheCabinetOnce) {
    tw::Ref<Hairpin> alive = &Lock();
    for (int pin : {3, 1, 4, 2}) LiftAt(pin);
    EXPECT_EQ(Lock().GetNode().GetComponent<LockPanel>()->feedback->text, tw::Terms::Get("1_2_HairpinLock_Solved"));
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Complete_Cabinet");
    EXPECT_NE(Card("OpenCabinet"), nullptr);
    EXPECT_EQ(Card("Cabinet"), nullptr);

    // The lock does not open again once the cabinet stands open.
    EXPECT_EQ(OpenPanel<Hairpin>(kHairpinLock), nullptr);
    UntilSettled();
    EXPECT_EQ(ResultShown(), tw::Terms::Get("Game_IsOpened"));
}

// Once all four pins are set the order has no further pin: a lift then is
// ignored, even on a lock whose answers do not hold the order (a content
// slip), which stays open.
TEST_F(HairpinTest, ALiftAfterTheFourthPinIsIgnored) {
    Lock().answers = {"1234"};
    for (int pin : {3, 1, 4, 2}) LiftAt(pin);
    ASSERT_EQ(Lock().rightIndex, 4);
    tw::LogCapture log;
    for (int pin : {2, 1}) {
        SlideTo(pin);
        Tap(Button("LiftButton"));
        EXPECT_EQ(Lock().status, Hairpin::Status::Idle);
    }
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "壓下"), 0);
    EXPECT_EQ(log.Count(tw::LogLevel::Error), 0);
    EXPECT_EQ(Lock().nowAnswer, "3142");
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(HairpinTest, EveryLineThePanelShowsIsWrittenInTheThreeLanguages) {
    const LockPanel& frame = *Lock().GetNode().GetComponent<LockPanel>();
    for (const std::string& term : {frame.titleTerm, frame.feedbackTerm, Lock().pinSetTerm, Lock().pinDropTerm,
                                    Lock().solvedTerm, std::string("1_2_HairpinLock_Lift")})
        for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
            EXPECT_TRUE(tw::Terms::HasIn(term, language)) << term << " in " << language;
}

}  // namespace
