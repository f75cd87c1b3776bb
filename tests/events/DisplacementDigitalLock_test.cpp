// The dropping ball: which key lies below the ball, a drop pressing it, a
// full code judged, the wrong code's second of lock and reset, the right
// code's reply and variable, and the lock's replay and already-open cases.
#include <gtest/gtest.h>

#include "events/DisplacementDigitalLock.h"
#include "events/LockPanel.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "support/case_names.h"
#include "support/lock_fixture.h"

using namespace tw;
using Way = DisplacementDigitalLock::BallMoveStatue;

namespace {

struct BallKeyCase {
    const char* name;
    float x;
    int key;
};

class KeyBelowTest : public ::testing::TestWithParam<BallKeyCase> {};

TEST_P(KeyBelowTest, BallAtXIsOverItsKey) {
    EXPECT_EQ(DisplacementDigitalLock::KeyBelow(GetParam().x), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyBelowTest,
                         ::testing::Values(BallKeyCase{"LeftOfTheFirstKeyEnd", -310, 0}, BallKeyCase{"FarLeft", -340, 0},
                                           BallKeyCase{"OnTheFirstKeyEnd", -300, 1}, BallKeyCase{"NearTheLastKeyEnd", 339, 9},
                                           BallKeyCase{"JustBeforeKey9", 299.9f, 8}, BallKeyCase{"PastTheLastKey", 375, -1}),
                         testsupport::CaseName{});

class BallLockTest : public LockFixture {
protected:
    DisplacementDigitalLock& Lock(bool open = true) {
        DisplacementDigitalLock& lock = LampLock<DisplacementDigitalLock>("BallLock");
        if (open) OpenAndSettle(lock);
        return lock;
    }
    // Puts the ball over x and drops it; plays until it is back up.
    void DropAt(DisplacementDigitalLock& lock, float x) {
        lock.ballRectTransform->rect.anchoredPosition.x = x;
        lock.OnBallDown();
        for (int i = 0; i < 120 && (lock.ballMoveStatue == Way::Down || lock.ballMoveStatue == Way::Up); ++i) Frames(1);
    }
    static float KeyX(int key) { return -337.5f + 75 * static_cast<float>(key); }
    static bool Pressed(const DisplacementDigitalLock& lock, int key) {
        const Node& node = *lock.answerRectTransforms[static_cast<size_t>(key)];
        return node.Size() == lock.answerPressVector2 && !node.Child(0)->ActiveSelf();
    }
    static std::vector<std::string> Slots(const DisplacementDigitalLock& lock) {
        std::vector<std::string> shown;
        for (const Ref<Label>& slot : lock.resultTipRawImage) shown.push_back(slot->Enabled() ? slot->text : "-");
        return shown;
    }
};

TEST_F(BallLockTest, BallTravelsAcrossAndTurnsAtBothEnds) {
    DisplacementDigitalLock& lock = Lock();
    lock.ballRectTransform->rect.anchoredPosition.x = -330;
    lock.ballMoveStatue = Way::Left;
    Frames(3);  // 5 units a frame
    EXPECT_EQ(lock.ballMoveStatue, Way::Right);
    lock.ballRectTransform->rect.anchoredPosition.x = 335;
    Frames(2);
    EXPECT_EQ(lock.ballMoveStatue, Way::Left);
}

// A window sleeps while nothing moves; the rolling ball must keep it
// drawing, yet a wait for the game to rest (the solver's, a headless
// player's) must not wait for a ball that rolls for ever, only for a drop.
TEST_F(BallLockTest, TheRollingBallKeepsTheWindowDrawingButADropIsWaitedFor) {
    DisplacementDigitalLock& lock = Lock();
    Seconds(1);
    ASSERT_TRUE(lock.ballMoveStatue == Way::Left || lock.ballMoveStatue == Way::Right);
    EXPECT_EQ(Frame::NextWakeIn(), 0);
    EXPECT_EQ(Frame::NextChangeIn(), Frame::kNever);
    lock.OnBallDown();
    Frames(1);
    EXPECT_EQ(Frame::NextChangeIn(), 0);
}

TEST_F(BallLockTest, DropPressesTheKeyBelowAndShowsItsMarkInTheFirstSlot) {
    DisplacementDigitalLock& lock = Lock();
    lock.ballMoveStatue = Way::Right;
    LogCapture log;
    lock.ballRectTransform->rect.anchoredPosition.x = KeyX(3);
    lock.OnBallDown();
    lock.OnBallDown();  // already dropping
    EXPECT_EQ(log.Count(LogLevel::Info, "不動作"), 1);
    DropAt(lock, KeyX(3));
    EXPECT_TRUE(Pressed(lock, 3));
    EXPECT_EQ(lock.nowTargets, (std::vector<int>{3, -1, -1, -1}));
    EXPECT_EQ(Slots(lock), (std::vector<std::string>{"3", "-", "-", "-"}));
    EXPECT_EQ(lock.ballMoveStatue, Way::Right);  // it goes on the way it went
    EXPECT_GT(lock.ballRectTransform->rect.anchoredPosition.y, 140);
}

TEST_F(BallLockTest, DroppingTwiceOnOneKeyFillsOnePlace) {
    DisplacementDigitalLock& lock = Lock();
    DropAt(lock, KeyX(7));
    DropAt(lock, KeyX(7));
    EXPECT_EQ(lock.nowIndex, 1);
    EXPECT_EQ(lock.nowTargets, (std::vector<int>{7, -1, -1, -1}));
}

TEST_F(BallLockTest, WrongCodeLocksInputForASecondThenEveryKeyRises) {
    DisplacementDigitalLock& lock = Lock();
    Ref<DisplacementDigitalLock> alive = &lock;
    LogCapture log;
    for (int key : {1, 2, 3}) DropAt(lock, KeyX(key));
    lock.ballRectTransform->rect.anchoredPosition.x = KeyX(4);
    lock.OnBallDown();
    for (int i = 0; i < 60 && lock.nowIndex < 4; ++i) Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(TimesPlayed("Answer_Error"), 1);
    EXPECT_TRUE(lock.islockInput);
    EXPECT_TRUE(lock.resultTipTextErrorEff[0]->Enabled());
    lock.OnReset();  // ignored while locked
    EXPECT_EQ(lock.nowIndex, 4);
    Seconds(1.1f);
    EXPECT_FALSE(lock.islockInput);
    EXPECT_EQ(lock.nowIndex, 0);
    EXPECT_FALSE(Pressed(lock, 1));
    EXPECT_EQ(Slots(lock), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_TRUE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

// The wrong code's message stays while the keys rise again and until the
// player drops the ball for a new code, whose first key brings the
// feedback line back; the keys of that code change it no more.
TEST_F(BallLockTest, WrongCodeMessageStaysUntilTheNextCodeIsStarted) {
    DisplacementDigitalLock& lock = Lock();
    auto& panel = *lock.GetNode().GetComponent<LockPanel>();
    const std::string normal = panel.feedback->text;
    for (int key : {1, 2, 3, 4}) DropAt(lock, KeyX(key));
    const std::string wrong = panel.feedback->text;
    EXPECT_NE(wrong, normal);
    EXPECT_EQ(panel.feedback->color, panel.wrongColor);
    Seconds(1.1f);  // the keys have risen
    ASSERT_EQ(lock.nowIndex, 0);
    EXPECT_EQ(panel.feedback->text, wrong);
    EXPECT_EQ(panel.feedback->color, panel.wrongColor);
    lock.ballRectTransform->rect.anchoredPosition.x = KeyX(3);
    lock.OnBallDown();
    EXPECT_EQ(panel.feedback->text, normal);
    EXPECT_EQ(panel.feedback->color, panel.feedbackColor);
    DropAt(lock, KeyX(3));
    DropAt(lock, KeyX(7));
    EXPECT_EQ(panel.feedback->text, normal);
    EXPECT_EQ(lock.nowTargets, (std::vector<int>{3, 7, -1, -1}));
}

TEST_F(BallLockTest, ResetButtonLetsEveryKeyRise) {
    DisplacementDigitalLock& lock = Lock();
    DropAt(lock, KeyX(0));
    DropAt(lock, KeyX(9));
    lock.OnReset();
    EXPECT_EQ(lock.nowIndex, 0);
    EXPECT_FALSE(Pressed(lock, 0));
    EXPECT_FALSE(Pressed(lock, 9));
}

TEST_F(BallLockTest, RightCodeRepliesOnceSetsTheVariableAndTakesNothingMeanwhile) {
    DisplacementDigitalLock& lock = Lock();
    Ref<DisplacementDigitalLock> alive = &lock;
    for (int key : {3, 7, 1}) DropAt(lock, KeyX(key));
    lock.ballRectTransform->rect.anchoredPosition.x = KeyX(5);
    lock.OnBallDown();
    for (int i = 0; i < 60 && lock.nowIndex < 4; ++i) Frames(1);
    EXPECT_EQ(TimesPlayed("Answer_Correct"), 1);
    auto& panel = *lock.GetNode().GetComponent<LockPanel>();
    EXPECT_EQ(panel.feedback->color, panel.solvedColor);
    lock.OnClose();  // the close button while the right code closes the panel
    lock.OnReset();
    lock.OnBallDown();
    EXPECT_NE(lock.ballMoveStatue, Way::Down);
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(Hub().GetEventData("CompleteDevice"), "true");
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(BallLockTest, CloseButtonRemovesThePanelWithoutReply) {
    DisplacementDigitalLock& lock = Lock();
    lock.OnClose();
    ExpectClosesWithoutReply(lock);
}

TEST_F(BallLockTest, HeldCardOpensNoPanel) {
    DisplacementDigitalLock& lock = Lock(false);
    lock.completeItem = "Door";
    ExpectAlreadyOpen(lock);
}

class BallLockReplayTest : public BallLockTest, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(BallLockReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    if (DisplacementDigitalLock* open = OpenInReplay(Lock(false), GetParam())) {
        EXPECT_EQ(open->nowTargets.size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BallLockReplayTest,
                         LockReplayCases(), LockReplayCaseName);

}  // namespace
