// The digit counters: a lever adds its digits (a digit past 9 becomes 0),
// the reset, a wrong and a right confirm; the right code replies once even
// when the player goes on pressing while it closes.
#include <gtest/gtest.h>

#include "events/FourDigitPuzzle.h"
#include "frontend/UTweenColor.h"
#include "platform/core/log.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class CounterLockTest : public LockFixture {
protected:
    // Pass false when a test has to set fields of the lock before it opens, such as completeItem,
    // or opens it in a replay.
    FourDigitPuzzle& Lock(bool open = true) {
        FourDigitPuzzle& lock = LampLock<FourDigitPuzzle>("CounterLock");
        if (open) OpenAndSettle(lock);
        return lock;
    }
    static std::string Shown(const FourDigitPuzzle& lock) {
        std::string digits;
        for (const Ref<Label>& display : lock.DeviceNumbers) digits += display->text + " ";
        return digits.substr(0, digits.size() - 1);
    }
    // Each display carries several UTweenColor components, told apart by their order: 0 is the
    // flash of a wrong code, 1 that of the right one. One display without its flash enabled makes
    // the result false.
    static bool Flashing(const FourDigitPuzzle& lock, size_t flash) {
        for (const Ref<Label>& display : lock.DeviceNumbers)
            if (!display->GetNode().GetComponents<UTweenColor>()[flash]->Enabled()) return false;
        return true;
    }
};

TEST_F(CounterLockTest, OpensOnZerosWithTheLeversLabelsCopied) {
    FourDigitPuzzle& lock = Lock();
    EXPECT_EQ(Shown(lock), "0 0 0 0");
    EXPECT_EQ(lock.nowNumber, "0000");
    // The levers add these strings, not the labels themselves, so the tests below change what a
    // lever adds by overwriting an entry.
    EXPECT_EQ(lock.OpenrationStrs, (std::vector<std::string>{"1021", "0110", "1200", "0012"}));
}

struct CounterAddCase {
    const char* name;
    const char* before;  // the displays' digits
    const char* lever;   // the lever's label
    const char* after;
};

class CounterAddTest : public CounterLockTest, public ::testing::WithParamInterface<CounterAddCase> {};

TEST_P(CounterAddTest, LeverAddsItsDigitsAndADigitPastNineBecomesZero) {
    FourDigitPuzzle& lock = Lock();
    // Only the displays are changed, while nowNumber is still "0000". The case that stays at 9999
    // passes only if the lever starts from the digits on display.
    for (size_t i = 0; i < 4; ++i) lock.DeviceNumbers[i]->text = std::string(1, GetParam().before[i]);
    lock.OpenrationStrs[0] = GetParam().lever;
    lock.OnOpenrationBtn(0);
    EXPECT_EQ(lock.nowNumber, GetParam().after);
}

// Each place is added on its own, and a sum above 9 becomes 0 rather than its last digit: 8 + 3 =
// 11 gives 0, not 1.
INSTANTIATE_TEST_SUITE_P(Cases, CounterAddTest,
                         ::testing::Values(CounterAddCase{"FromZeros", "0000", "1021", "1021"},
                                           CounterAddCase{"NinePlusOne", "9000", "1000", "0000"},
                                           CounterAddCase{"EightPlusThreeIsZeroNotOne", "8000", "3000", "0000"},
                                           CounterAddCase{"NinePlusZeroStays", "9999", "0000", "9999"}),
                         testsupport::CaseName{});

TEST_F(CounterLockTest, LeverLabelWithoutADigitThereIsReportedAndAddsZero) {
    FourDigitPuzzle& lock = Lock();
    // The label is shorter than the four places and has a letter at the second. Only its 1 counts,
    // so 0000 becomes 1000. Places in the message are counted from 1, buttons from 0.
    lock.OpenrationStrs[1] = "1x";
    LogCapture log;
    lock.OnOpenrationBtn(1);
    EXPECT_EQ(lock.nowNumber, "1000");
    EXPECT_EQ(log.Count(LogLevel::Error, "OpenrationBtnTexts[1]: \"1x\" has no digit at place 2; read as 0"), 1);
    // The levers are numbered 0 to 3; a number outside that range is reported.
    lock.OnOpenrationBtn(7);
    EXPECT_EQ(log.Count(LogLevel::Error, "there is no operation button 7"), 1);
}

TEST_F(CounterLockTest, WrongCodeFlashesRedAndKeepsTheDigits) {
    FourDigitPuzzle& lock = Lock();
    lock.OnOpenrationBtn(0);
    LogCapture log;
    lock.OnConfirm();
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：錯誤"), 1);
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
    EXPECT_TRUE(Flashing(lock, 0));
    Seconds(1);
    EXPECT_EQ(Shown(lock), "1 0 2 1");
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(CounterLockTest, AfterAResetAConfirmComparesZeros) {
    FourDigitPuzzle& lock = Lock();
    // Lever 2 brings the displays to 1200 before the reset. If the reset cleared only the displays
    // and left nowNumber behind, the confirm would compare 1200 with this code and no reply would
    // follow.
    lock.completeNumber = "0000";
    lock.OnOpenrationBtn(2);
    lock.OnReset();
    EXPECT_EQ(Shown(lock), "0 0 0 0");
    lock.OnConfirm();
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(CounterLockTest, RightCodeRepliesOnceAndTakesNoPressMeanwhile) {
    FourDigitPuzzle& lock = Lock();
    Ref<FourDigitPuzzle> alive = &lock;
    // The sum runs 1021, 2042, 2152, 2164. No place passes 9 on the way, so no digit falls back to
    // 0.
    for (int lever : {0, 0, 1, 3}) lock.OnOpenrationBtn(lever);
    ASSERT_EQ(lock.nowNumber, "2164");
    LogCapture log;
    lock.OnConfirm();
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：正確"), 1);
    EXPECT_TRUE(Flashing(lock, 1));
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    Seconds(0.5f);
    // These presses land inside the 1.3 s flash. If they were taken, lever 1 would make 2274 and
    // the reset 0000, so the unchanged 2164 shows that neither was.
    lock.OnConfirm();  // the player goes on pressing while it flashes
    lock.OnOpenrationBtn(1);
    lock.OnReset();
    lock.OnClose();
    EXPECT_EQ(lock.nowNumber, "2164");
    // This makes 1.1 s since the right confirm, still short of the 1.3 s, so the close press above
    // must not have removed the panel early.
    Seconds(0.6f);
    EXPECT_TRUE(alive);  // 1.3 s of flash, then the closing
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(CounterLockTest, CloseButtonRemovesThePanelWithoutReply) {
    FourDigitPuzzle& lock = Lock();
    lock.OnClose();
    lock.OnConfirm();
    ExpectClosesWithoutReply(lock);
}

TEST_F(CounterLockTest, HeldCardOpensNoPanelAndHidesTheHint) {
    // Left unopened so that completeItem and the hint are in place before the lock looks at them.
    FourDigitPuzzle& lock = Lock(false);
    lock.completeItem = "Door";
    Node* hint = Node::Create("Hint", &lock.GetNode());
    lock.tipObj = hint;
    ExpectAlreadyOpen(lock);
}

class CounterReplayTest : public CounterLockTest, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(CounterReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    // A null result means this case opened no panel, so there are no digits to check.
    if (FourDigitPuzzle* open = OpenInReplay(Lock(false), GetParam())) {
        EXPECT_EQ(open->nowNumber, "0000");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterReplayTest,
                         LockReplayCases(), LockReplayCaseName);

}  // namespace
