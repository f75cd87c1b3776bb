// The options of trying one event alone: what they take out of the command
// line, and what they refuse.
#include <gtest/gtest.h>

#include "engine/EventTrial.h"

namespace {

// Runs ParseEventTrialOptions, which works on the argument list in place: it takes out its own
// options with their values, fills an EventTrial and leaves the rest in order. When it refuses, it
// returns false and sets an error text. The cases look at the remaining arguments or the error,
// the last test at the values in the trial.
struct TrialOptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool parses;
    std::vector<std::string> rest;  // what is left for the other options
    const char* error;              // the start of the error when refused
};
// GoogleTest finds this by its name and prints the case's name in a failure message.
void PrintTo(const TrialOptionsCase& c, std::ostream* os) { *os << c.name; }

class EventTrialOptionsTest : public ::testing::TestWithParam<TrialOptionsCase> {};

TEST_P(EventTrialOptionsTest, TakesItsOptionsAndLeavesTheRest) {
    const TrialOptionsCase& c = GetParam();
    // A copy, because the parameter is const and the parser changes its list.
    std::vector<std::string> args = c.args;
    EventTrial trial;
    std::string error;
    ASSERT_EQ(ParseEventTrialOptions(args, trial, error), c.parses) << error;
    if (c.parses) {
        EXPECT_EQ(args, c.rest);
    } else {
        // rfind at position 0 returns 0 only if the error starts with the expected text; more may
        // follow.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// For refused cases rest is left empty and not compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTrialOptionsTest,
    ::testing::Values(
        TrialOptionsCase{"NoneOfItsOwn", {"--level", "1-1", "--check"}, true, {"--level", "1-1", "--check"}, ""},
        TrialOptionsCase{"EventSetAndGive",
                         {"--level", "1-2", "--event", "Templates/X.json", "--set", "Door=2", "--give", "Key"},
                         true,
                         {"--level", "1-2"},
                         ""},
        TrialOptionsCase{"EventWithoutPath", {"--event"}, false, {}, "--event needs a value"},
        TrialOptionsCase{"SetWithoutEquals", {"--event", "X", "--set", "Door"}, false, {}, "--set needs NAME=VALUE"},
        TrialOptionsCase{"SetWithoutName", {"--event", "X", "--set", "=2"}, false, {}, "--set needs NAME=VALUE"},
        TrialOptionsCase{"GiveWithoutEvent", {"--give", "Key"}, false, {}, "--set and --give go with --event"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventTrialTest, ValuesMayBeEmptyOrHoldEqualsAndTheJsonEndingGoes) {
    // The split is at the first "=": "B=x=y" gives B and "x=y", and "A=" gives an empty value,
    // while "=2" above is refused for its empty name. Repeated options add up in order.
    std::vector<std::string> args = {"--event", "Templates/Lock.json", "--set", "A=", "--set", "B=x=y",
                                     "--give", "Key", "--give", "Coin"};
    EventTrial trial;
    std::string error;
    ASSERT_TRUE(ParseEventTrialOptions(args, trial, error)) << error;
    EXPECT_EQ(trial.eventPath, "Templates/Lock");
    ASSERT_EQ(trial.variables.size(), 2u);
    EXPECT_EQ(trial.variables[0].eventValue, "");
    EXPECT_EQ(trial.variables[1].eventName, "B");
    EXPECT_EQ(trial.variables[1].eventValue, "x=y");
    EXPECT_EQ(trial.cards, (std::vector<std::string>{"Key", "Coin"}));
}

}  // namespace
