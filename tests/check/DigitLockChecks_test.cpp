// The digit locks' codes can be entered with their input: numbers on the
// dial, keys under the ball, digits the levers reach; one line per
// impossible code, naming the file and the field.
#include <gtest/gtest.h>

#include "support/lock_check_fixture.h"

namespace {

using DigitLockChecksTest = LockCheckFixture;

TEST_F(DigitLockChecksTest, DialAnswersAreOneToThreeNumbersOfTheDialWithoutARepeat) {
    const std::string at = Where("ShortDial") + "SafeLock.";  // a dial of 1 to 4; "412", "4" pass
    EXPECT_EQ(ProblemsOf({"ShortDial"}),
              (std::vector<std::string>{
                  at + "answers[1]: \"4412\" cannot be entered: the dial's entry is the last 1 to 3 numbers dialled",
                  at + "answers[2]: \"411\" cannot be entered: dialling 1 twice in a row turns the pointer once",
                  at + "answers[3]: \"415\" cannot be entered: the dial has no number \"5\"",
                  at + "answers[5]: \"\" cannot be entered: the dial's entry is the last 1 to 3 numbers dialled",
              }));
}

TEST_F(DigitLockChecksTest, BallCodeNamesKeysOfTheKeypadEachOnce) {
    EXPECT_EQ(ProblemsOf({"TwiceBall", "RepeatBall"}),
              (std::vector<std::string>{
                  Where("RepeatBall") + "DisplacementDigitalLock.completeTargets: \"3 7 3\" cannot be entered: key 3 "
                                        "comes twice, but a pressed key stays down until the code is judged",
                  Where("TwiceBall") + "DisplacementDigitalLock.completeTargets: \"3 12 3\" cannot be entered: there "
                                       "is no key 12 (the keys are 0 to 9)",
              }));
}

TEST_F(DigitLockChecksTest, CounterCodeHasADigitPerDrumAndTheLeversReachIt) {
    EXPECT_EQ(ProblemsOf({"EvenCounter", "ShortCounter", "BadLever"}),
              (std::vector<std::string>{
                  Where("BadLever") + "FourDigitPuzzle.OpenrationBtnTexts[0]: \"20x0\" is not a lever's digits: the "
                                      "machine has 4 drums of one digit each",
                  // Levers of 2020 and 0202 make even digits only.
                  Where("EvenCounter") + "FourDigitPuzzle.completeNumber: \"1357\" cannot be entered: no presses of "
                                         "the levers reach it from all zeros",
                  Where("ShortCounter") + "FourDigitPuzzle.completeNumber: \"135\" cannot be entered: the machine has "
                                          "4 drums of one digit each",
              }));
}

}  // namespace
