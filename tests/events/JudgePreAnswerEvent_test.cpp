// Answering by the previous reply: the first case naming it, reply before
// text, a selected empty case does nothing, the defaults reply first too.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/JudgePreAnswerEvent.h"
#include "platform/core/log.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

// Each row is one run: the previous reply is put on the hub, a JudgePreAnswerEvent with four cases
// and two defaults is started, and the text shown and replies saved are compared at the end. The
// previous reply has to be set before Init, which logs it straight away.
struct PreCase {
    const char* name;
    const char* previous;
    bool defaultReply;  // defaultReplyAnswer is set (defaultTextKey always is)
    const char* shown;
    const char* saved;
};
void PrintTo(const PreCase& c, std::ostream* os) { *os << c.name; }

class JudgePreAnswerEventTest : public EventFixture, public ::testing::WithParamInterface<PreCase> {};

TEST_P(JudgePreAnswerEventTest, FirstCaseOfThePreviousReplyOrTheDefaultsAnswer) {
    const PreCase& c = GetParam();
    Hub().preReplyAnswer = c.previous;
    auto* step = MakeEvent<CombinedEventManerger>("Judge").GetNode().AddComponent<JudgePreAnswerEvent>();
    // A row holds the previous reply to match, a text key and the reply to send. I_Look_Door comes
    // twice, with "Text B." first; "Text A." would mean that the later row won.
    step->items = {{"I_Look_Lamp", "Ev_TextA", "I_Look_Door"},
                   {"I_Look_Door", "Ev_TextB", ""},
                   {"I_Look_Note", "", ""},
                   {"I_Look_Door", "Ev_TextA", ""}};
    step->defaultTextKey = "Ev_TextD";
    step->defaultReplyAnswer = c.defaultReply ? "I_Look_Note" : "";
    // The capture must exist before Init, since the line is checked before a frame has run.
    LogCapture log;
    step->Init(&Hub(), false);
    EXPECT_EQ(log.Count(LogLevel::Info, std::string("_preAnswer : ") + c.previous), 1);
    UntilSettled();
    UntilTyped();
    EXPECT_EQ(ResultShown(), c.shown);
    EXPECT_EQ(SavedReplies(), c.saved);
}

// I_Look_Note matches a row with nothing in it, so "Go." stays and both defaults are passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgePreAnswerEventTest,
    ::testing::Values(PreCase{"CaseWithBothSendsTheReplyNotTheText", "I_Look_Lamp", true, "A door.", ",I_Look_Door"},
                      PreCase{"CaseWithTextOnly", "I_Look_Door", true, "Text B.", ""},
                      PreCase{"EmptyCaseDoesNothingAndSkipsTheDefaults", "I_Look_Note", true, "Go.", ""},
                      PreCase{"NoCaseSendsTheDefaultReply", "I_Open_Door", true, "Read.", ",I_Look_Note"},
                      PreCase{"NoCaseWithoutDefaultReplyShowsTheDefaultText", "", false, "Default text.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
