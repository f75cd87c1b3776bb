// The exchange board's answers read as four pieces on places of their own,
// and as one arrangement only.
#include <gtest/gtest.h>

#include "support/lock_check_fixture.h"

namespace {

using GraphicsExchangeChecksTest = LockCheckFixture;

TEST_F(GraphicsExchangeChecksTest, AnswersArePlacesOfFourPiecesReadOneWay) {
    const std::string at = Where("Board") + "GraphicsExchange.";
    const std::string notPlaces = " cannot be entered: it is not the places (0 to 10) of the four pieces, each on its "
                                  "own place";
    EXPECT_EQ(ProblemsOf({"Board"}),
              (std::vector<std::string>{
                  at + "answers[1]: \"0119\"" + notPlaces,
                  at + "answers[2]: \"10910\" opens the board at 1 0 9 10 and at 10 9 1 0: the places are joined "
                       "without a separator",
                  at + "answers[3]: \"0011\"" + notPlaces,
                  at + "answers[4]: \"1112\"" + notPlaces,
              }));
}

}  // namespace
