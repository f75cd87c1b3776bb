// The word pass: a password no wheel words spell, a wheel template without
// a Word, and resplay checked as an answer key, one line each.
#include <gtest/gtest.h>

#include "support/lock_check_fixture.h"

namespace {

using WordpassChecksTest = LockCheckFixture;

TEST_F(WordpassChecksTest, PasswordIsOneWordOfEachWheelInOrderAndResplayAnAnswer) {
    const std::string two = Where("TwoWheels") + "Wordpass.";  // wheels (A, B) and (CD, E)
    EXPECT_EQ(ProblemsOf({"TwoWheels", "NoWheel"}),
              (std::vector<std::string>{
                  Where("NoWheel") + "Wordpass.wordPref: \"Templates/Game/Event/Series_1/1/TwoWheels\" is no template "
                                     "whose root has a Word",
                  two + "resplay: \"I_Say_Word\" is not in the answer table of level 1-1 (Data/LevelData/Game_1_1.txt)",
                  two + "password: \"ACE\" cannot be entered: no word of each of the 2 wheels, in order, spells it",
              }));
}

}  // namespace
