// The word pass: wheels made from wordDef, the words joined at confirm (by
// the button or the key A), a wrong and a right password, the one reply of
// a right one however the player goes on, closing, already open and replay.
#include <gtest/gtest.h>

#include "events/Wordpass.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class WordpassTest : public LockFixture {
protected:
    // The shipped panel with these wheels and password, not yet opened.
    Wordpass& Lock(std::vector<std::vector<std::string>> wheels, const std::string& password) {
        Wordpass& lock = MakeLock<Wordpass>("WordWheels");
        lock.resplay = "I_Look_Lamp";
        lock.password = password;
        lock.wordDef.clear();
        for (auto& words : wheels) lock.wordDef.push_back({std::move(words)});
        return lock;
    }
    Wordpass& Opened(std::vector<std::vector<std::string>> wheels, const std::string& password) {
        Wordpass& lock = Lock(std::move(wheels), password);
        Open(lock);
        Seconds(0.3f);
        return lock;
    }
    static Word& Wheel(Wordpass& lock, size_t i) { return *lock.words[i]; }
};

TEST_F(WordpassTest, WheelsAreMadeInOrderUnderTheRow) {
    Wordpass& lock = Opened({{"M", "S"}, {"O", "T"}, {"O"}, {"N"}}, "MOON");
    ASSERT_EQ(lock.words.size(), 4u);
    EXPECT_EQ(lock.contentTransform->ChildCount(), 4u);
    EXPECT_EQ(&lock.words[1]->GetNode(), lock.contentTransform->Child(1));
    EXPECT_EQ(Wheel(lock, 1).GetNowWord(), "O");
}

TEST_F(WordpassTest, EachWheelOnItsWordOpensItOneStepOffIsWrong) {
    Wordpass& lock = Opened({{"S", "M"}, {"T", "O"}}, "MO");
    Ref<Wordpass> alive = &lock;
    Wheel(lock, 0).OnNext();
    LogCapture log;
    lock.OnConfirm();  // "MT"
    EXPECT_EQ(lock.nowPassword, "MT");
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：錯誤"), 1);
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
    EXPECT_TRUE(Wheel(lock, 0).m_UTweenColors[0]->Enabled());
    EXPECT_EQ(Wheel(lock, 0).GetNowWord(), "M");  // the wheels keep their words
    Wheel(lock, 1).OnPrevious();
    lock.OnConfirm();
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：正確"), 1);
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(WordpassTest, WordsAreComparedJoined) {
    Wordpass& lock = Opened({{"A"}, {"BC"}}, "ABC");
    lock.OnConfirm();  // (A, BC) gives the same entry as (AB, C)
    EXPECT_EQ(lock.nowPassword, "ABC");
    EXPECT_FALSE(lock.TakesInput());
}

TEST_F(WordpassTest, KeyAConfirms) {
    Opened({{"A"}}, "B");
    LogCapture log;
    Input::KeyPressed(Key::A);
    Frames(1);
    Input::KeyReleased(Key::A);
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：錯誤"), 1);
}

TEST_F(WordpassTest, RightPasswordRepliesOnceAfterTheClosingAndTakesNothingMeanwhile) {
    Wordpass& lock = Opened({{"M", "S"}, {"O"}}, "MO");
    Ref<Wordpass> alive = &lock;
    lock.OnConfirm();
    Seconds(0.5f);
    Wheel(lock, 0).OnNext();  // the wheels no longer turn
    EXPECT_EQ(Wheel(lock, 0).GetNowWord(), "M");
    lock.OnConfirm();
    lock.OnClose();  // the close button cannot throw away the solution
    Seconds(0.5f);
    EXPECT_EQ(SavedReplies(), "");  // 1.3 s of flash and the closing come first
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(WordpassTest, CloseButtonRemovesThePanelWithoutReply) {
    Wordpass& lock = Opened({{"M"}}, "M");
    lock.OnClose();
    lock.OnConfirm();  // taken no more while it closes
    ExpectClosesWithoutReply(lock);
}

TEST_F(WordpassTest, HeldCardOpensNoPanel) {
    Wordpass& lock = Lock({{"M"}}, "M");
    lock.completeItem = "Door";
    ExpectAlreadyOpen(lock);
}

TEST_F(WordpassTest, WheelTemplateWithoutAWordIsReportedAndTheRestWorks) {
    Wordpass& lock = Lock({{"M"}, {"O"}}, "MO");
    lock.wordPref = "Templates/Game/Event/Public/LockPanel";
    LogCapture log;
    Open(lock);
    EXPECT_EQ(log.Count(LogLevel::Error, "the template's root has no Word component; the word pass lacks a wheel"), 2);
    lock.OnConfirm();
    EXPECT_EQ(lock.nowPassword, "");
}

class WordpassReplayTest : public WordpassTest, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(WordpassReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    if (Wordpass* open = OpenInReplay(Lock({{"M"}}, "M"), GetParam())) {
        EXPECT_EQ(open->words.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WordpassReplayTest, LockReplayCases(), LockReplayCaseName);

}  // namespace
