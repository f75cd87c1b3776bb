// Answering by a level variable: which case applies, text before reply in
// a case, and the defaults (text before reply) when no case does anything.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/JudgeAnswerEvent.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

// Sets level variables on the hub, runs one JudgeAnswerEvent and checks the text left on view and
// the replies saved. The step is added to the node of a "Judge" event, and each test fills in its
// fields before Run, which starts it and then waits for the reply and the typed text. The door
// cases cover the order of rows and defaults; the last two tests cover where the compared variable
// comes from when dataName is empty.
class JudgeAnswerEventTest : public EventFixture {
protected:
    // Runs the step as its manager would and lets the hub finish.
    void Run(JudgeAnswerEvent& step) {
        step.Init(&Hub(), false);
        UntilSettled();
        UntilTyped();
    }
    JudgeAnswerEvent& Make() {
        return *MakeEvent<CombinedEventManerger>("Judge").GetNode().AddComponent<JudgeAnswerEvent>();
    }
};

struct CaseOfDoor {
    const char* name;
    const char* door;  // nullptr: unset
    bool defaultText;  // defaultTextKey is set (else only defaultReplyAnswer)
    // The last text on view. A reply brings its own text, so "Lit." here stands for I_Look_Lamp
    // having been answered.
    const char* shown;
    // Each saved reply is preceded by a comma; an empty string means none was sent.
    const char* saved;
};
void PrintTo(const CaseOfDoor& c, std::ostream* os) { *os << c.name; }

class JudgeDoorTest : public JudgeAnswerEventTest, public ::testing::WithParamInterface<CaseOfDoor> {};

TEST_P(JudgeDoorTest, FirstMatchingCaseOrTheDefaultsAnswer) {
    const CaseOfDoor& c = GetParam();
    if (c.door) Hub().SetEventData("Door", c.door);
    JudgeAnswerEvent& step = Make();
    step.dataName = "Door";
    // A row holds its own variable name, the value to match, a text key and a reply. The second
    // "2" row proves that the first match wins: it would show "Text B.", while the case expects
    // "Lit.".
    step.items = {{"", "1", "Ev_TextA", ""},
                  {"", "2", "", "I_Look_Lamp"},
                  {"", "4", "", ""},
                  {"", "5", "Ev_TextB", "I_Look_Door"},
                  {"", "2", "Ev_TextB", ""}};
    // With Door at "3" no row matches: a default text is shown and the default reply is held back,
    // though it is set too.
    step.defaultTextKey = c.defaultText ? "Ev_TextD" : "";
    step.defaultReplyAnswer = "I_Look_Note";
    Run(step);
    EXPECT_EQ(ResultShown(), c.shown);
    EXPECT_EQ(SavedReplies(), c.saved);
}

// Door "5" has both a text and a reply, and ends on "A door.", the text of the reply, not on "Text
// B.".
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeDoorTest,
    ::testing::Values(CaseOfDoor{"ReplyOnlyCase", "2", true, "Lit.", ",I_Look_Lamp"},
                      CaseOfDoor{"TextOnlyCase", "1", true, "Text A.", ""},
                      CaseOfDoor{"TextThenReplyCase", "5", true, "A door.", ",I_Look_Door"},
                      CaseOfDoor{"NoCaseShowsTheDefaultTextNotTheReply", "3", true, "Default text.", ""},
                      CaseOfDoor{"NoCaseWithoutDefaultTextSendsTheDefaultReply", "3", false, "Read.", ",I_Look_Note"},
                      CaseOfDoor{"EmptyCaseFallsToTheDefaults", "4", true, "Default text.", ""},
                      CaseOfDoor{"UnsetVariableMatchesNoCase", nullptr, false, "Read.", ",I_Look_Note"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeAnswerEventTest, WithoutDataNameEachCaseReadsItsOwnVariable) {
    Hub().SetEventData("Key", "x");
    JudgeAnswerEvent& step = Make();
    // Lamp was never set, so the first row fails; Key holds "x", so the second row replies.
    step.items = {{"Lamp", "on", "Ev_TextA", ""}, {"Key", "x", "", "I_Look_Lamp"}};
    Run(step);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(JudgeAnswerEventTest, WithoutAnyVariableNameAnEmptyCaseValueMatches) {
    JudgeAnswerEvent& step = Make();
    // A blank row is not skipped: with no variable to read, its empty value counts as a match.
    step.items = {{"", "", "Ev_TextB", ""}};
    Run(step);
    EXPECT_EQ(ResultShown(), "Text B.");
}

}  // namespace
