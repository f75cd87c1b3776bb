// The boiler's content rule: which values leave its two stages impossible
// to hold, one case per way of failing, and the game's own values passing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/MechanismChecks.h"
#include "puzzles/Heating.h"
#include "support/case_names.h"

namespace {

// Fills a Heating with the six numbers of a row, runs HeatingProblems on it and compares the names
// of the reported fields, in order, with the row's list. An empty list means that both stages can
// be held. Only the field names are compared, so the wording that comes with each problem is free
// to change.
struct BoilerCase {
    const char* name;
    float add, reduce, repeat, low, high, mark;
    std::vector<std::string> fields;  // the fields reported, in order
};
void PrintTo(const BoilerCase& c, std::ostream* os) { *os << c.name; }

class HeatingProblemsTest : public ::testing::TestWithParam<BoilerCase> {};

TEST_P(HeatingProblemsTest, NamesTheFieldsThatMakeAStageImpossible) {
    const BoilerCase& c = GetParam();
    Heating boiler;
    // All six values are set in every case, so no row depends on the defaults of these fields.
    boiler.heatingAdd = c.add;
    boiler.heatingReduce = c.reduce;
    boiler.heatingRepeat = c.repeat;
    boiler.bandLow = c.low;
    boiler.bandHigh = c.high;
    boiler.highMark = c.mark;
    std::vector<std::string> fields;
    // The first half of a FieldProblem is the field's name.
    for (const FieldProblem& problem : HeatingProblems(boiler)) fields.push_back(problem.first);
    EXPECT_EQ(fields, c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatingProblemsTest,
    ::testing::Values(BoilerCase{"TheGamesBoiler", 0.05f, 0.12f, 0.15f, 0.44f, 0.6f, 0.77f, {}},
                      BoilerCase{"APressAddsNothing", 0, 0.12f, 0.15f, 0.44f, 0.6f, 0.77f, {"heatingAdd"}},
                      BoilerCase{"TheBandIsUpsideDown", 0.05f, 0.12f, 0.15f, 0.6f, 0.44f, 0.77f, {"bandHigh"}},
                      BoilerCase{"TheMarkIsTheTop", 0.05f, 0.12f, 0.15f, 0.44f, 0.6f, 1, {"highMark"}},
                      BoilerCase{"APressJumpsTheBandAndTheDrainEmptiesIt", 0.2f, 0.12f, 0.15f, 0.44f, 0.6f, 0.77f,
                                 {"heatingAdd"}},
                      // the heat falls through the band slowly enough to hold it
                      BoilerCase{"APressJumpsTheBandButTheDrainIsSlow", 0.2f, 0.02f, 0.15f, 0.44f, 0.6f, 0.77f, {}},
                      BoilerCase{"NoDrainAndSomePressCountInside", 0.25f, 0, 0.15f, 0.44f, 0.6f, 0.77f, {}},
                      BoilerCase{"NoDrainAndEveryPressCountOutside", 0.3f, 0, 0.15f, 0.44f, 0.6f, 0.77f,
                                 {"heatingAdd"}},
                      BoilerCase{"TheDrainBeatsTheHeldButton", 0.05f, 2, 0.15f, 0.44f, 0.6f, 0.77f, {"heatingReduce"}},
                      BoilerCase{"OnlyTapsAndAFastDrain", 0.05f, 2, 0, 0.44f, 0.6f, 0.77f, {}}),
    testsupport::CaseName{});

}  // namespace
