// The second judging base: a reply per answer (the first match wins) and a
// level variable that marks the lock solved, read from a template.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/Password_Base2.h"
#include "platform/core/log.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

// Works on the lock built from the real template, so the expectations below depend on that
// template's three answers and its completeData.
class Password_Base2Test : public EventFixture {
protected:
    // The fixture template: answers "12" (I_Look_Lamp), "12" (I_Look_Door),
    // "34" (no reply); solved when "Safe" holds "open" or Box is held.
    Password_Base2* Lock() {
        // The cast gives null when the template holds another kind of event. The first test
        // asserts this, while the others dereference the result at once.
        EventBase* event = MakeFromTemplate("Templates/Game/Event/Public/EvTwoAnswers");
        return dynamic_cast<Password_Base2*>(event);
    }
    void Enter(Password_Base2& lock, const std::string& entry) {
        // Puts the entry straight into the lock, as no keys are simulated, then lets the judging
        // and whatever it starts run out. A matched answer may have removed the lock by then, so
        // callers must not touch the reference afterwards unless they know it stayed.
        lock.nowAnswer = entry;
        lock.JudgmentAnswer();
        UntilSettled();
    }
};

TEST_F(Password_Base2Test, TemplateGivesTheAnswersAndTheCompleteData) {
    Password_Base2* lock = Lock();
    ASSERT_NE(lock, nullptr);
    ASSERT_EQ(lock->answers.size(), 3u);
    EXPECT_EQ(lock->answers[1].replyAnswer, "I_Look_Door");
    EXPECT_EQ(lock->answers[2].replyAnswer, "");
    EXPECT_EQ(lock->completeData.dataKey, "Safe");
    EXPECT_EQ(lock->completeData.dataValue, "open");
}

TEST_F(Password_Base2Test, TwoAnswersAlikeSendOnlyTheFirstOnesReply) {
    Password_Base2* lock = Lock();
    Open(*lock);
    Enter(*lock, "12");
    // The comparison is exact: had the second "12" also been sent, its I_Look_Door would show
    // here.
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(Password_Base2Test, AnswerWithoutReplyClosesAndSendsNothing) {
    Password_Base2* lock = Lock();
    // Taken before the entry, because the plain pointer cannot tell that the lock is gone, whereas
    // the Ref turns false.
    Ref<Password_Base2> alive = lock;
    Open(*lock);
    Enter(*lock, "34");
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(Password_Base2Test, AnswerOfNoElementIsWrongAndTheLockStaysOpen) {
    Password_Base2* lock = Lock();
    Ref<Password_Base2> alive = lock;
    Open(*lock);
    // "1" is the beginning of "12", so this also shows that part of an answer is no match.
    Enter(*lock, "1");
    EXPECT_TRUE(alive);
    EXPECT_FALSE(lock->iswork);
    EXPECT_EQ(SavedReplies(), "");
}

struct VariableCase {
    const char* name;
    const char* value;      // of "Safe"; nullptr: never set
    const char* dataValue;  // the template's value replaced by this
    bool solved;
};
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.name; }

class SolvedByVariableTest : public Password_Base2Test, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(SolvedByVariableTest, VariableHoldingTheValueMarksTheLockSolved) {
    const VariableCase& c = GetParam();
    if (c.value) Hub().SetEventData("Safe", c.value);
    Password_Base2* lock = Lock();
    // Replaced after the template has filled the lock and before Open, where the variable is
    // compared.
    lock->completeData.dataValue = c.dataValue;
    Ref<Password_Base2> alive = lock;
    LogCapture log;
    Open(*lock);
    EXPECT_EQ(!alive, c.solved);
    // The log line carries the variable's value, so an unset one is looked for as the bare prefix.
    // The unsolved cases expect no such line.
    EXPECT_EQ(log.Count(LogLevel::Info, std::string("呼叫? ") + (c.value ? c.value : "")), c.solved ? 1 : 0);
    UntilTyped();
    // Comparing with c.solved checks both ways: the text must appear when solved and must not when
    // unsolved.
    EXPECT_EQ(ResultShown() == "Already open.", c.solved);
}

// The comparison is exact, including case. The last two rows have an empty dataValue that equals
// the empty or unset variable, yet they must not solve: an empty value means there is no condition
// to meet.
INSTANTIATE_TEST_SUITE_P(Cases, SolvedByVariableTest,
                         ::testing::Values(VariableCase{"Holds", "open", "open", true},
                                           VariableCase{"Unset", nullptr, "open", false},
                                           VariableCase{"OtherValue", "shut", "open", false},
                                           VariableCase{"CaseDiffers", "Open", "open", false},
                                           VariableCase{"EmptyNeverSolves", "", "", false},
                                           VariableCase{"UnsetNeverSolves", nullptr, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
