// The content rule of the Morse key panel: its answer holds the three
// signals of its keys and nothing else.
#include <gtest/gtest.h>

#include "check/MorseCodeChecks.h"

namespace {

// Gives MorseEntryProblem one answer per row and compares its whole message, where an empty
// message means that the answer can be keyed.
struct MorseCase {
    const char* name;
    std::string answer;
    std::string problem;
};
void PrintTo(const MorseCase& c, std::ostream* os) { *os << c.name; }

class MorseEntryTest : public ::testing::TestWithParam<MorseCase> {};

TEST_P(MorseEntryTest, OnlyTheSignalsOfTheKeys) { EXPECT_EQ(MorseEntryProblem(GetParam().answer), GetParam().problem); }

// The middle of each message; a row puts the quoted answer before it and the first sign that no
// key gives after it.
const std::string kOnly = " cannot be keyed: the keys give only \"●\", \"—\" and \"↵\", not ";

// "●-" passes its dot and is stopped by the hyphen. The en dash takes several bytes in UTF-8 and
// must be reported whole, so the rule has to step by characters and not by bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, MorseEntryTest,
    ::testing::Values(MorseCase{"SOS", "●●●↵———↵●●●", ""}, MorseCase{"Empty", "", ""},
                      MorseCase{"Letters", "SOS", "\"SOS\"" + kOnly + "\"S\""},
                      MorseCase{"AsciiDotsAndDashes", "..-", "\"..-\"" + kOnly + "\".\""},
                      MorseCase{"AHyphenForADash", "●-", "\"●-\"" + kOnly + "\"-\""},
                      MorseCase{"ASpaceBetweenGroups", "● —", "\"● —\"" + kOnly + "\" \""},
                      MorseCase{"AnEnDash", "●–", "\"●–\"" + kOnly + "\"–\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
