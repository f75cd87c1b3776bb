// Looking at the iron box (level 1-5) through the template the game ships:
// without its tiles, with them, and opened, which wins over the tiles.
#include <gtest/gtest.h>

#include "levels/Level5_LookIronBox.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace level5_lookironbox_test {

// Each row writes the two variables of the iron box, solved and tiles in, on a fresh level 1-5,
// opens the look template and compares the text shown with the row's term. Solved is decided
// first, so the tiles matter only while the box is unsolved. A look removes its own object at
// once, while its text needs time to type out.
struct BoxCase {
    const char* name;
    const char* solved;    // "CompleteIronBox"
    const char* piecesIn;  // "PuzzlePutInIronBox"
    const char* term;
};

// Only the exact text "true" counts: "True" for the tiles gives the same term as an empty value.
// "SolvedAlone" shows that a solved box does not need the tiles variable as well.
const BoxCase kBoxCases[] = {
    {"Untouched", "", "", "1_5_I_Look_IronBox_DontHavePuzzle"},
    {"TilesIn", "", "true", "1_5_I_Look_IronBox_HasPuzzle"},
    {"TilesInCapitalTrue", "", "True", "1_5_I_Look_IronBox_DontHavePuzzle"},
    {"SolvedWinsOverTheTiles", "true", "true", "1_5_I_Look_IronBox_CompleteBox"},
    {"SolvedAlone", "true", "", "1_5_I_Look_IronBox_CompleteBox"},
};

class LookIronBoxTest : public GameLevelsFixture, public ::testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
};

TEST_P(LookIronBoxTest, ShowsTheTextOfItsRow) {
    const BoxCase& row = GetParam();
    Hub().SetEventData(Level5_LookIronBox::kSolved, row.solved);
    Hub().SetEventData(Level5_LookIronBox::kPiecesIn, row.piecesIn);
    EventBase* look = Hub().OpenEventTemplate("Templates/Game/Event/Series_1/5/LookIronBox", false);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->GetNode().Removed());
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.term));
}

INSTANTIATE_TEST_SUITE_P(Rows, LookIronBoxTest, ::testing::ValuesIn(kBoxCases), testsupport::CaseName{});

}  // namespace level5_lookironbox_test
