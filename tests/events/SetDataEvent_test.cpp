// Writing level variables: Change, and Add and Reduce as sets of flags in
// decimal text; what is not a decimal integer is reported and reads 0.
// JudgeSetDataEvent's change on a trigger value.
#include <gtest/gtest.h>

#include "engine/GameSystem.h"
#include "events/CombinedEventManerger.h"
#include "events/JudgeSetDataEvent.h"
#include "events/SetDataEvent.h"
#include "platform/core/log.h"
#include "support/event_fixture.h"

using namespace tw;

namespace {

using ValueType = SetDataEvent::ValueType;

// One row: the state of "Door" before, a single item applied to it, the text expected after and
// how many errors are logged on the way.
struct FlagCase {
    const char* name;
    const char* before;  // nullptr: unset
    ValueType type;
    const char* value;
    const char* after;
    int errors;
};
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class SetDataEventTest : public EventFixture, public ::testing::WithParamInterface<FlagCase> {
protected:
    // The step sits on the node of an event named "Flags", which is the name that appears in the
    // error text checked further down.
    SetDataEvent& Make() {
        return *MakeEvent<CombinedEventManerger>("Flags").GetNode().AddComponent<SetDataEvent>();
    }
};

TEST_P(SetDataEventTest, WritesTheVariable) {
    const FlagCase& c = GetParam();
    if (c.before) Hub().SetEventData("Door", c.before);
    SetDataEvent& step = Make();
    // The item takes name, value, type, whereas FlagCase lists the type before the value.
    step.dataEventItems = {{"Door", c.value, c.type}};
    LogCapture log;
    // The write is done when Init returns, as the variable is read back without running a frame.
    // The log capture has to exist before this call to see its errors.
    step.Init(&Hub(), false);
    EXPECT_EQ(Hub().GetEventData("Door"), c.after);
    EXPECT_EQ(log.Count(LogLevel::Error, "is not a decimal integer; read as 0"), c.errors);
}

// Add is a bitwise or: 1 with 2 gives 3, but 1 with 1 stays 1. Reduce subtracts the whole value
// once any bit is shared: 1 and 3 share bit 1, so 1 - 3 = -2, while 5 and 2 share none and 5
// stays. An unset variable counts as 0 without an error, but an empty eventValue is reported. Text
// such as "two" reads as 0, so adding 1 leaves "1" and one error.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetDataEventTest,
    ::testing::Values(FlagCase{"ChangeWritesTheText", "1", ValueType::Change, "open", "open", 0},
                      FlagCase{"AddOnUnset", nullptr, ValueType::Add, "4", "4", 0},
                      FlagCase{"AddTheSameFlagAgain", "4", ValueType::Add, "4", "4", 0},
                      FlagCase{"AddIsAnOrNotASum", "1", ValueType::Add, "2", "3", 0},
                      FlagCase{"AddOneToOneStaysOne", "1", ValueType::Add, "1", "1", 0},
                      FlagCase{"ReduceASetFlag", "4", ValueType::Reduce, "4", "0", 0},
                      FlagCase{"ReduceOnZero", "0", ValueType::Reduce, "4", "0", 0},
                      FlagCase{"ReduceOnUnsetWritesZero", nullptr, ValueType::Reduce, "4", "0", 0},
                      FlagCase{"ReduceSharingOneFlagSubtracts", "1", ValueType::Reduce, "3", "-2", 0},
                      FlagCase{"ReduceOfAFlagNotSet", "5", ValueType::Reduce, "2", "5", 0},
                      FlagCase{"LeadingZerosAreWrittenPlain", "007", ValueType::Add, "0", "7", 0},
                      FlagCase{"ValueNotANumberReadsZero", "1", ValueType::Add, "x", "1", 1},
                      FlagCase{"EmptyValueIsNotANumber", "1", ValueType::Add, "", "1", 1},
                      FlagCase{"VariableNotANumberReadsZero", "two", ValueType::Add, "1", "1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetDataEventTest, ItemsApplyInOrderAndTheBadOneNamesItsPlace) {
    SetDataEvent& step = Make();
    // Traced in order: Door becomes 4, then 4 | 1 = 5, and the last item takes 5 - 4 = 1. The bad
    // third item reads as 0, so Lamp is written as "0" and the items after it still run.
    step.dataEventItems = {{"Door", "4", ValueType::Change}, {"Door", "1", ValueType::Add},
                           {"Lamp", "lit", ValueType::Add}, {"Door", "4", ValueType::Reduce}};
    LogCapture log;
    step.Init(&Hub(), false);
    EXPECT_EQ(Hub().GetEventData("Door"), "1");
    EXPECT_EQ(Hub().GetEventData("Lamp"), "0");
    // An ASSERT, because the next check indexes the first line. The place in the message counts
    // from zero, so the third item is [2].
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "SetDataEvent on Canvas/Flags: dataEventItems[2].eventValue: \"lit\" is not a decimal integer; read as 0");
}

// One row for a change that depends on the current value. The new value is "new" in each row, so
// any other text in "after" means that nothing was written.
struct TriggerCase {
    const char* name;
    const char* before;  // nullptr: unset
    const char* trigger;
    const char* after;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class JudgeSetDataEventTest : public EventFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(JudgeSetDataEventTest, ChangesOnlyOnTheTriggerValue) {
    const TriggerCase& c = GetParam();
    // A null "before" leaves the variable unset, which is a different starting point from some
    // other text and has its own row.
    if (c.before) Hub().SetEventData("Door", c.before);
    auto* step = MakeEvent<CombinedEventManerger>("Turn").GetNode().AddComponent<JudgeSetDataEvent>();
    step->dataName = "Door";
    step->dataTriggerValue = c.trigger;
    step->dataNewValue = "new";
    step->Init(&Hub(), false);
    EXPECT_EQ(Hub().GetEventData("Door"), c.after);
}

// The trigger has to equal the whole current value. An empty trigger matches a variable that was
// never set, so it acts as "if not yet written", and it leaves one holding "old" alone.
INSTANTIATE_TEST_SUITE_P(Cases, JudgeSetDataEventTest,
                         ::testing::Values(TriggerCase{"TriggerValue", "old", "old", "new"},
                                           TriggerCase{"OtherValue", "other", "old", "other"},
                                           TriggerCase{"EmptyTriggerChangesAnUnsetVariable", nullptr, "", "new"},
                                           TriggerCase{"EmptyTriggerLeavesASetOne", "old", "", "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
