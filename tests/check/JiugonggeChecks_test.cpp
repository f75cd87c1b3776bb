// The content rules of the nine-grid panels: a switch grid's password is
// one 0/1 digit per cell; a press grid's answer is an order of different
// keys its buttons press, complete before a wrong order fails at nine
// characters. (The CTest check.impossible_lock_answers runs them, and the
// cell template's rule, on tests/fixtures/check/lamps_and_keys.)
#include <gtest/gtest.h>

#include "check/JiugonggeChecks.h"

namespace {

// Feeds passwords and press orders to two rules, SwitchGridEntryProblem and
// PressOrderEntryProblem, which return an empty text for an entry that can be made and otherwise a
// sentence saying why not. The table tests compare only whether that text is empty with the case's
// enterable flag. The plain tests beside them pin the wording, so a change of message fails there
// and not in the tables.
struct SwitchCase {
    const char* name;
    std::string password;
    size_t cells;
    bool enterable;
};
// GoogleTest finds PrintTo through the type's namespace and prints the case's name in place of its
// raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SwitchGridEntryTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchGridEntryTest, OneZeroOrOnePerCell) {
    const std::string problem = SwitchGridEntryProblem(GetParam().password, GetParam().cells);
    // When a case that should pass does not, the rule's own sentence is printed as the reason.
    EXPECT_EQ(problem.empty(), GetParam().enterable) << problem;
}

// Each failing row breaks one rule only: "100020001" has the right length but a 2, and "1 0 1" has
// five characters for five cells, so just the spaces are wrong. The names become parts of test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchGridEntryTest,
                         ::testing::Values(SwitchCase{"NineDigits", "100010001", 9, true},
                                           SwitchCase{"NineZeros", "000000000", 9, true},
                                           SwitchCase{"FourCells", "0110", 4, true},
                                           SwitchCase{"NoCellsNoPassword", "", 0, true},
                                           SwitchCase{"OneShort", "10001000", 9, false},
                                           SwitchCase{"OneLong", "1000100010", 9, false},
                                           SwitchCase{"AnotherDigit", "100020001", 9, false},
                                           SwitchCase{"Spaces", "1 0 1", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchGridEntryProblemTest, SaysHowManySwitchesTheGridReads) {
    EXPECT_EQ(SwitchGridEntryProblem("10101010", 9),
              "\"10101010\" cannot be entered: the grid reads 9 switches, each \"0\" or \"1\"");
}

// The keys are numbers that may have two digits, so an answer cannot simply be read one digit at a
// time.
struct PressCase {
    const char* name;
    std::string answer;
    std::set<int> keys;
    bool enterable;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressOrderEntryTest : public ::testing::TestWithParam<PressCase> {};

// With one-digit keys an answer splits in one way only. There is no key 9, which is why "159"
// fails.
const std::set<int> kNineKeys{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Two-digit keys let an order of different keys grow past nine characters, which the limit cases
// need.
const std::set<int> kTwoDigitKeys{10, 11, 12, 13, 14, 15, 16, 17, 18};

TEST_P(PressOrderEntryTest, AnOrderOfDifferentKeysOfThePanel) {
    const std::string problem = PressOrderEntryProblem(GetParam().answer, GetParam().keys);
    EXPECT_EQ(problem.empty(), GetParam().enterable) << problem;
}

// "1110" with keys 1, 10 and 11 needs a search: starting with 1 leaves "110", which needs 1 again
// or ends in a lone 0, while 11 and then 10 fits. For the limit, "1011121314" has eight characters
// after four presses and is complete at the fifth, the press that passes nine. "101112131415" has
// only ten of its twelve characters at that press, so it is judged wrong too early.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressOrderEntryTest,
    ::testing::Values(PressCase{"FourKeys", "1573", kNineKeys, true}, PressCase{"OneKey", "4", kNineKeys, true},
                      PressCase{"EveryKey", "876543210", kNineKeys, true},
                      PressCase{"AKeyTwice", "1551", kNineKeys, false},
                      PressCase{"AKeyThePanelLacks", "159", kNineKeys, false},
                      PressCase{"NotANumber", "1a", kNineKeys, false}, PressCase{"Empty", "", kNineKeys, false},
                      PressCase{"NoKeysAtAll", "1", {}, false},
                      // "10" is key 10, never keys 1 and 0: the split is searched
                      PressCase{"TwoDigitKeys", "101112", {1, 10, 11, 12}, true},
                      PressCase{"SplitFoundPastAWrongTurn", "1110", {1, 10, 11}, true},
                      PressCase{"CompleteAtTenCharacters", "1011121314", kTwoDigitKeys, true},
                      PressCase{"FailsAtNineCharactersFirst", "101112131415", kTwoDigitKeys, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PressOrderEntryProblemTest, SaysWhyAnOrderCannotBePressed) {
    // "0110" splits only into 0, 1, 1, 0, which presses two keys twice.
    EXPECT_EQ(PressOrderEntryProblem("0110", {0, 1, 2}),
              "\"0110\" cannot be entered: it is not the numbers of different keys (0, 1, 2) one after another");
    // This order does split into six different keys, so the message must name the nine-character
    // limit and not the keys.
    EXPECT_EQ(PressOrderEntryProblem("101112131415", kTwoDigitKeys),
              "\"101112131415\" cannot be entered: a wrong order fails at 9 characters, before the answer is "
              "complete");
}

}  // namespace
