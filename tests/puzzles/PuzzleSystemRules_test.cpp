// The sliding picture's rules: which tile may slide into the gap (never
// round the end of a row), what a slide does, the tile an arrow key moves,
// and the search's fewest slides, including a layout no slides can mend.
#include <gtest/gtest.h>

#include "puzzles/PuzzleSystemRules.h"
#include "support/case_names.h"

namespace puzzle_system_rules_test {
using namespace PuzzleSystemRules;

struct NeighbourCase {
    const char* name;
    int tile, empty;
    bool slides;
};

const NeighbourCase kNeighbourCases[] = {
    {"FromAbove", 1, 4, true},
    {"FromBelow", 7, 4, true},
    {"FromTheLeft", 3, 4, true},
    {"FromTheRight", 5, 4, true},
    {"RowEndToNextRowStart", 2, 3, false},
    {"RowStartToRowEndAbove", 3, 2, false},
    {"SecondRowEndToThirdRowStart", 5, 6, false},
    {"ThirdRowStartToSecondRowEnd", 6, 5, false},
    {"Diagonal", 0, 4, false},
    {"TwoAcross", 0, 2, false},
    {"TwoDown", 1, 7, false},
    {"ItsOwnCell", 4, 4, false},
    {"TopLeftCorner", 0, 1, true},
    {"BottomRightCorner", 8, 5, true},
};

class PictureNeighbourTest : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(PictureNeighbourTest, ATileSlidesOnlyFromBesideTheGapInItsRowOrColumn) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(CanChange(c.tile, c.empty), c.slides);
}

INSTANTIATE_TEST_SUITE_P(Cells, PictureNeighbourTest, ::testing::ValuesIn(kNeighbourCases), testsupport::CaseName{});

TEST(PuzzleSystemRulesTest, ASlideSwapsTheTileAndTheGapAndNothingElse) {
    const Layout start{0, 1, 2, 3, 4, 5, 6, 8, 7};
    EXPECT_EQ(Describe(Slide(start, 8)), "012345678");
    EXPECT_TRUE(IsWhole(Slide(start, 8)));
    EXPECT_EQ(Describe(Slide(start, 4)), "012385647");
    EXPECT_EQ(Slide(start, 0), start);  // not beside the gap
    EXPECT_EQ(Slide(start, 9), start);  // no such cell
    EXPECT_FALSE(IsWhole(start));
    EXPECT_EQ(EmptyCell(start), 7);
}

TEST(PuzzleSystemRulesTest, ALayoutIsTheNineValuesOnce) {
    EXPECT_TRUE(IsLayout({8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(IsLayout({0, 0, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(IsLayout({0, 1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(EmptyCell({0, 1, 2, 3, 4, 5, 6, 7, 0}), -1);
}

struct ArrowCase {
    const char* name;
    int empty, right, up;
    int cell;  // the tile that slides, -1 for none
};

const ArrowCase kArrowCases[] = {
    {"UpTakesTheTileBelow", 4, 0, 1, 7},   {"DownTakesTheTileAbove", 4, 0, -1, 1},
    {"LeftTakesTheTileRight", 4, -1, 0, 5}, {"RightTakesTheTileLeft", 4, 1, 0, 3},
    {"UpFromTheBottomRow", 7, 0, 1, -1},    {"RightFromTheLeftColumn", 3, 1, 0, -1},
    {"LeftFromTheRightColumn", 5, -1, 0, -1}, {"DownFromTheTopRow", 2, 0, -1, -1},
    {"NoGap", -1, 0, 1, -1},
};

class PictureArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(PictureArrowTest, AnArrowSlidesTheTileOnTheGapsFarSideItsWay) {
    const ArrowCase& c = GetParam();
    EXPECT_EQ(CellForArrow(c.empty, c.right, c.up), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Arrows, PictureArrowTest, ::testing::ValuesIn(kArrowCases), testsupport::CaseName{});

TEST(PuzzleSystemRulesTest, TheSearchFindsTheFewestSlidesAndRefutesAnOddLayout) {
    const SearchOutcome near = Search({0, 1, 2, 3, 4, 5, 8, 6, 7});
    EXPECT_EQ(near.verdict, SearchOutcome::Verdict::Solvable);
    EXPECT_EQ(near.moves, (std::vector<int>{7, 8}));

    // The whole picture itself is never judged: it takes slides away and back.
    EXPECT_EQ(Search({0, 1, 2, 3, 4, 5, 6, 7, 8}).moves.size(), 2u);

    // Two tiles swapped can never be mended by slides.
    const SearchOutcome odd = Search({1, 0, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(odd.verdict, SearchOutcome::Verdict::Unsolvable);
    EXPECT_EQ(odd.states, 181440u);  // half of the 9! layouts
    EXPECT_EQ(Search({1, 0, 2, 3, 4, 5, 6, 7, 8}, 1000).verdict, SearchOutcome::Verdict::CapReached);
}

}  // namespace puzzle_system_rules_test
