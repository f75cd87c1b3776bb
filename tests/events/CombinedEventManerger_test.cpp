// The combined event: its steps run once, in list order, within Init; the
// manager is gone afterwards; the replay flags of manager and steps.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/JudgeSetDataEvent.h"
#include "events/SetDataEvent.h"
#include "platform/core/log.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

class CombinedEventManergerTest : public EventFixture {
protected:
    // A manager whose first step sets Door to "1" and whose second turns a
    // "1" into "2", so the value tells which ran, and in which order.
    CombinedEventManerger& Make(bool managerFlag, bool firstFlag, bool secondFlag) {
        CombinedEventManerger& manager = MakeEvent<CombinedEventManerger>("Steps");
        manager.loadGameExcute = managerFlag;
        auto* set = manager.GetNode().AddComponent<SetDataEvent>();
        set->loadGameExcute = firstFlag;
        set->dataEventItems = {{"Door", "1", SetDataEvent::ValueType::Change}};
        auto* turn = manager.GetNode().AddComponent<JudgeSetDataEvent>();
        turn->loadGameExcute = secondFlag;
        turn->dataName = "Door";
        turn->dataTriggerValue = "1";
        turn->dataNewValue = "2";
        // List order matters here: with turn first, Door would still be empty when it is judged,
        // and set would then leave it at "1" instead of "2".
        manager.combinedEventBaseEvents = {set, turn};
        return manager;
    }
};

// One row of the table: isLoadGame goes to Open, and the three flags become loadGameExcute of the
// manager, the first step and the second. An empty door means the variable was never set.
struct StepCase {
    const char* name;
    bool isLoadGame, managerFlag, firstFlag, secondFlag;
    const char* door;  // Door afterwards
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class CombinedStepsTest : public CombinedEventManergerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CombinedStepsTest, RunsTheStepsInOrderThatTheReplayFlagsAllowAndGoes) {
    const StepCase& c = GetParam();
    // With its first step skipped, nothing in this case would write the "1" that the second step
    // looks for, so Door gets it beforehand. The case is picked by its name, so the name here and
    // the one in the list must stay the same.
    if (std::string(c.name) == "ReplayFirstStepSkipped") Hub().SetEventData("Door", "1");
    CombinedEventManerger& manager = Make(c.managerFlag, c.firstFlag, c.secondFlag);
    // Taken before Open, because the manager is gone once its steps have run and the plain
    // reference must not be used after that. The Ref then tests false, also in the case where no
    // step runs.
    Ref<CombinedEventManerger> alive = &manager;
    Open(manager, c.isLoadGame);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Hub().GetEventData("Door"), c.door);
}

// The first case has every flag off and still ends at "2": the flags count only in a replay. There
// the manager's flag comes first, so without it even two flagged steps leave Door empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinedStepsTest,
    ::testing::Values(StepCase{"PlayRunsEveryStep", false, false, false, false, "2"},
                      StepCase{"ReplayWithoutManagerFlagRunsNothing", true, false, true, true, ""},
                      StepCase{"ReplayRunsOnlyFlaggedSteps", true, true, true, false, "1"},
                      StepCase{"ReplayFirstStepSkipped", true, true, false, true, "2"},
                      StepCase{"ReplayEveryStepFlagged", true, true, true, true, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombinedEventManergerTest, StepNamedByNothingIsReportedAndTheOthersRun) {
    CombinedEventManerger& manager = Make(false, false, false);
    // The list becomes set, nothing, turn, which is why the error names index 1. Door can reach
    // "2" only if the step behind the gap still ran.
    manager.combinedEventBaseEvents.insert(manager.combinedEventBaseEvents.begin() + 1, nullptr);
    LogCapture log;
    Open(manager);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "CombinedEventManerger on Canvas/Steps: combinedEventBaseEvents[1] names no step"),
              1);
    EXPECT_EQ(Hub().GetEventData("Door"), "2");
}

TEST_F(CombinedEventManergerTest, PreviousReplyInsideAnOutcomeIsTheOneBeforeIt) {
    // The fixture's "Probe" of this level judges the previous reply.
    Reply("I", "Look", "Lamp");
    Tap(CopyIn(1)->GetNode());
    Tap(CopyIn(2)->GetNode());
    TapCard("Open");
    TapCard("Door");
    UntilSettled();
    UntilTyped();
    EXPECT_EQ(ResultShown(), "Text A.");
    // Read after the outcome is over, when the reply just made has itself become the previous one.
    // The text above was chosen earlier, while the outcome was running.
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Open_Door");
}

}  // namespace
