// The life every judging lock shares: already solved, opening, a right and
// a wrong entry, closing, and the replay flag; a solved lock takes no
// further input, so one solution sends its reply once.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/Password_Base.h"
#include "events/Password_Base2.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

// Writes down its hooks; its correct effects take half a second.
template <class Base>
class EvHooks : public Base {
public:
    // The hooks in the order they ran. Tests compare the whole list, so an extra, missing or
    // swapped call fails.
    std::vector<std::string> calls;
    // Judges a whole entry at once and does not ask TakesInput first, so in these tests a refused
    // entry is refused by JudgmentAnswer itself.
    void Enter(const std::string& entry) {
        // The this-> is required: Base is a template parameter, and members of such a base are not
        // found by their bare names.
        this->nowAnswer = entry;
        this->JudgmentAnswer();
    }

protected:
    void M_Init() override { calls.push_back("M_Init"); }
    tw::Routine IE_CorrectAdditional() override {
        calls.push_back("correct");
        // Leaves a stretch of time in which a test can make another entry while the effects run.
        co_await tw::WaitSeconds{0.5f};
    }
    void M_Reset() override {
        calls.push_back("reset");
        this->nowAnswer.clear();
    }
    tw::Routine IE_ErrorAdditional() override {
        calls.push_back("error");
        // The wait keeps the error sequence going past the call, so a test can still see iswork
        // raised after a wrong entry.
        co_await tw::NextFrame{};
    }
};

class EvLock : public EvHooks<Password_Base> {
    TW_COMPONENT(EvLock)
};
// The same hooks on the second base, so that both can be put through the already solved cases.
class EvLock2 : public EvHooks<Password_Base2> {
    TW_COMPONENT(EvLock2)
};

}  // namespace

TW_REGISTER(EvLock, Password_Base) {}
TW_REGISTER(EvLock2, Password_Base2) {}

namespace {

class PasswordJudgingTest : public EventFixture {
protected:
    EvLock& MakeLock(const std::string& reply = "I_Look_Lamp") {
        EvLock& lock = MakeEvent<EvLock>();
        // Either of the two opens the lock, and the tests enter both.
        lock.answers = {"1234", "0000"};
        lock.replyAnswer = reply;
        return lock;
    }
};

struct SolvedCase {
    const char* name;
    bool secondBase;  // Password_Base2, else Password_Base
    bool hidden;      // the card lies in the hide area
};
void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }

class AlreadySolvedTest : public PasswordJudgingTest, public ::testing::WithParamInterface<SolvedCase> {};

TEST_P(AlreadySolvedTest, HeldCardTypesIsOpenedAndTheLockNeverShows) {
    // A card moved to the hide area still counts as held, so the lock must stay away here too.
    if (GetParam().hidden) Card("Door")->GetNode().SetParent(Hub().GetHideAreaTransform(), false);
    // The two branches have different types, and the conditional needs the casts to give both the
    // common base pointer.
    PasswordJudging* lock = GetParam().secondBase ? static_cast<PasswordJudging*>(&MakeEvent<EvLock2>())
                                                  : static_cast<PasswordJudging*>(&MakeEvent<EvLock>());
    lock->completeItem = "Door";
    ExpectAlreadyOpen(*lock);
    EXPECT_EQ(SavedReplies(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, AlreadySolvedTest,
                         ::testing::Values(SolvedCase{"Base", false, false}, SolvedCase{"BaseHiddenCard", false, true},
                                           SolvedCase{"Base2", true, false}, SolvedCase{"Base2HiddenCard", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordJudgingTest, CardNotHeldOpensWithTheFirstScaleTweenAndTheHook) {
    EvLock& lock = MakeLock();
    lock.completeItem = "Coin";
    Open(lock);
    // An assertion that stops the test, because the next lines index both tweens: 0 opens the
    // panel and 1 closes it.
    ASSERT_EQ(lock.uTweenScales.size(), 2u);
    EXPECT_TRUE(lock.uTweenScales[0]->Enabled());
    EXPECT_FALSE(lock.uTweenScales[1]->Enabled());
    EXPECT_EQ(lock.calls, (std::vector<std::string>{"M_Init"}));
    EXPECT_TRUE(lock.TakesInput());
}

struct ReplayCase {
    const char* name;
    bool loadGameExcute;
    bool opens;
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class LockReplayTest : public PasswordJudgingTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(LockReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    EvLock& lock = MakeLock();
    lock.loadGameExcute = GetParam().loadGameExcute;
    Ref<EvLock> alive = &lock;
    Open(lock, true);
    // From here the lock is reached only through the Ref, as without loadGameExcute the panel is
    // already destroyed and the reference is dead.
    ASSERT_EQ(bool(alive), GetParam().opens);
    if (alive) {
        EXPECT_EQ(alive->calls, (std::vector<std::string>{"M_Init"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockReplayTest,
                         ::testing::Values(ReplayCase{"WithoutLoadGameExcute", false, false},
                                           ReplayCase{"WithLoadGameExcute", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordJudgingTest, RightEntryRunsTheEffectsFirstThenRepliesAndCloses) {
    EvLock& lock = MakeLock();
    Ref<EvLock> alive = &lock;
    Open(lock);
    // Started after Open, so that nothing logged while opening shifts the two lines read by index
    // below.
    LogCapture log;
    lock.Enter("0000");
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "正確");
    // Both lines are there before a frame has run, although the effects still have half a second
    // to go.
    EXPECT_EQ(log.Lines()[1].text, "回覆答案 : I_Look_Lamp");
    EXPECT_EQ(lock.calls, (std::vector<std::string>{"M_Init", "correct"}));
    EXPECT_TRUE(lock.iswork);
    // The effects take 0.5 s, so at 0.55 s the closing tween has just begun; another 0.55 s
    // outlasts the half second of closing.
    Seconds(0.55f);  // the effects are over: the panel closes with the flag down
    ASSERT_TRUE(alive);
    EXPECT_FALSE(lock.iswork);
    EXPECT_TRUE(lock.uTweenScales[1]->Enabled());
    Seconds(0.55f);
    EXPECT_FALSE(alive);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PasswordJudgingTest, EntriesWhileTheCorrectSequenceRunsSendNoSecondReply) {
    EvLock& lock = MakeLock();
    Ref<EvLock> alive = &lock;
    Open(lock);
    // The further entries fall into each stage of the sequence: at once, at 0.3 s within the
    // effects, and at 0.6 s when the panel is closing. All are right answers, so one that got
    // through would add a second ",I_Look_Lamp".
    lock.Enter("1234");
    EXPECT_FALSE(lock.TakesInput());
    lock.Enter("1234");  // the same frame
    Seconds(0.3f);
    lock.Enter("0000");  // during the effects
    Seconds(0.3f);
    if (alive) alive->Enter("1234");  // while it closes
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PasswordJudgingTest, RightEntryWithoutReplyClosesAndSendsNothing) {
    EvLock& lock = MakeLock("");
    Ref<EvLock> alive = &lock;
    Open(lock);
    LogCapture log;
    lock.Enter("1234");
    UntilSettled();
    EXPECT_FALSE(alive);
    // An empty reply is left out altogether: it is neither logged nor saved, yet the panel still
    // closes.
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案"), 0);
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(PasswordJudgingTest, WrongEntryRunsTheErrorEffectsResetsAndStaysOpen) {
    EvLock& lock = MakeLock();
    Open(lock);
    LogCapture log;
    // "12" begins the answer "1234" but does not match, as the entry is compared as a whole.
    lock.Enter("12");
    EXPECT_TRUE(lock.iswork);
    // Enough for the one frame the error effects wait and for the reset after them, which also
    // lowers iswork.
    Frames(2);
    EXPECT_EQ(lock.calls, (std::vector<std::string>{"M_Init", "error", "reset"}));
    EXPECT_FALSE(lock.iswork);
    EXPECT_EQ(lock.nowAnswer, "");
    EXPECT_TRUE(lock.TakesInput());
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    lock.Enter("1234");  // still open for the right one
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PasswordJudgingTest, CloseButtonRemovesThePanelHalfASecondLaterWithoutReply) {
    EvLock& lock = MakeLock();
    Ref<EvLock> alive = &lock;
    Open(lock);
    lock.OnClose();
    EXPECT_TRUE(lock.uTweenScales[1]->Enabled());
    EXPECT_FALSE(lock.TakesInput());
    // The entry is a right answer, so the empty list of replies below shows that a closing lock
    // ignores it.
    lock.Enter("1234");  // an entry finished as the panel closes
    // Still there at 0.4 s and gone at 0.6 s, which brackets the removal at half a second.
    Seconds(0.4f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(PasswordJudgingTest, LockWithoutItsTwoScaleTweensIsReportedAndStillWorks) {
    // A node made by hand has no scale tweens. The lock must log this once and still judge, reply
    // and remove itself without them.
    Node* node = Node::Create("Bare", Hub().GetCanvasTransform());
    auto* lock = node->AddComponent<EvLock>();
    lock->answers = {"1"};
    Ref<EvLock> alive = lock;
    LogCapture log;
    Open(*lock);
    EXPECT_EQ(log.Count(LogLevel::Error, "EvLock on Canvas/Bare: the lock's object has 0 scale tweens"), 1);
    lock->Enter("1");
    UntilSettled();
    EXPECT_FALSE(alive);
}

}  // namespace
