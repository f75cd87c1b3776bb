// The wall safe's dial: the entry is the last three numbers dialled, each
// number judged as it is reached; repeats and presses while the pointer
// turns are ignored; the turn takes its time by the way it travels.
#include <gtest/gtest.h>

#include <cmath>

#include "events/LockPanel.h"
#include "events/SafeLock.h"
#include "platform/core/log.h"
#include "platform/ui/graphic.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class SafeLockTest : public LockFixture {
protected:
    SafeLock& Dial() {
        SafeLock& lock = LampLock<SafeLock>("SafeLock");
        lock.arrowMoveSpeed = 0.1f;
        OpenAndSettle(lock);
        return lock;
    }
    // Presses the number and waits until the pointer got there.
    void Turn(SafeLock& lock, int number) {
        lock.OnEnterNumber(number);
        Seconds(0.6f);
    }
    static float PointerAngle(const SafeLock& lock) { return lock.arrowTransform->rect.localEulerAngles.z; }
    static LockPanel& Panel(const SafeLock& lock) { return *lock.GetNode().GetComponent<LockPanel>(); }
};

TEST_F(SafeLockTest, EntryIsTheLastThreeNumbersOldestFirst) {
    SafeLock& lock = Dial();
    Turn(lock, 1);
    EXPECT_EQ(lock.nowAnswer, "1");
    Turn(lock, 2);
    Turn(lock, 3);
    EXPECT_EQ(lock.nowAnswer, "123");
    Turn(lock, 0);
    EXPECT_EQ(lock.nowAnswer, "230");
    EXPECT_EQ(lock.preNumber, 0);
}

TEST_F(SafeLockTest, SameNumberTwiceAndPressesWhileTurningAreIgnored) {
    SafeLock& lock = Dial();
    Turn(lock, 4);
    LogCapture log;
    Turn(lock, 4);
    lock.OnEnterNumber(8);
    lock.OnEnterNumber(9);  // the pointer is still on its way to 8
    Seconds(0.6f);
    EXPECT_EQ(lock.nowAnswer, "48");
    EXPECT_EQ(log.Count(LogLevel::Info, "彈出"), 2);
}

TEST_F(SafeLockTest, TurnTakesItsTimeByTheShorterWay) {
    SafeLock& lock = Dial();
    lock.OnEnterNumber(3);  // 108 degrees: 3 steps of 0.1 s
    EXPECT_FLOAT_EQ(lock.arrowUTweenRotation->Duration, 0.3f);
    Seconds(0.4f);
    EXPECT_NEAR(PointerAngle(lock), -108, 0.01f);
    lock.OnEnterNumber(9);  // from 3 to 9 the short way goes back through 0: 4 steps
    EXPECT_FLOAT_EQ(lock.arrowUTweenRotation->Duration, 0.4f);
    Seconds(0.5f);
    EXPECT_NEAR(std::fmod(PointerAngle(lock) + 720, 360.f), 36, 0.01f);
    EXPECT_EQ(lock.nowAnswer, "39");
}

TEST_F(SafeLockTest, ThirdNumberOfTheCodeOpensItTheFirstTwoAreRejectedQuietly) {
    SafeLock& lock = Dial();
    Ref<SafeLock> alive = &lock;
    LogCapture log;
    Turn(lock, 4);
    Turn(lock, 7);
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 2);
    EXPECT_EQ(Panel(lock).feedback->color, Panel(lock).feedbackColor);  // no wrong shown yet
    EXPECT_EQ(TimesPlayed("Answer_Error"), 0);
    lock.OnEnterNumber(2);
    Seconds(0.6f);
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    EXPECT_EQ(lock.arrowTransform->GetComponent<Graphic>()->color, Panel(lock).solvedColor);
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    lock.OnEnterNumber(5);  // a press while it opens
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(SafeLockTest, WrongThreeNumbersShakeAndKeepTheEntryRolling) {
    SafeLock& lock = Dial();
    for (int number : {1, 2, 3}) Turn(lock, number);
    EXPECT_EQ(Panel(lock).feedback->color, Panel(lock).wrongColor);
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
    EXPECT_EQ(lock.nowAnswer, "123");
    for (int number : {4, 7, 2}) Turn(lock, number);  // 234 and 347 are wrong too
    EXPECT_EQ(TimesPlayed("Answer_Error"), 3);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(SafeLockTest, DialWithoutItsPointerIsReportedAndStillJudges) {
    SafeLock& lock = Dial();
    lock.arrowTransform = nullptr;
    LogCapture log;
    Turn(lock, 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "the dial needs its arrowTransform"), 1);
    EXPECT_EQ(lock.nowAnswer, "4");
}

}  // namespace
