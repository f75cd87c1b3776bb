// The painting in the secret room (level 1-5) under every setting of its
// three lamps, through the template the game ships: black and white show
// her, white and gray the bell, anything else (all three too) nothing.
#include <gtest/gtest.h>

#include "levels/Level5_LookControlDevice.h"
#include "levels/Level5_LookPainting.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace level5_lookpainting_test {

// Each row writes the three switch variables on a fresh level 1-5 and checks the painting twice:
// the term picked by the static PaintingTerm, then the text the shipped template shows. The term
// depends on the exact combination of lamps, so a third lamp turned on spoils a pair that would
// show something.
constexpr const char* kNothing = "1_5_I_Look_Painting_Nothing";

struct LampCase {
    const char* name;
    const char* black;
    const char* white;
    const char* gray;
    const char* term;
};

// An untouched lamp and "OFF" read alike. In "LowerCaseOnIsOff" the black lamp holds "on": if that
// counted as lit, all three would be on and the term would be kNothing, so the white and gray term
// proves it is off.
const LampCase kLampCases[] = {
    {"AllUntouched", "", "", "", kNothing},
    {"AllOff", "OFF", "OFF", "OFF", kNothing},
    {"BlackAlone", "ON", "OFF", "OFF", kNothing},
    {"WhiteAlone", "", "ON", "", kNothing},
    {"GrayAlone", "OFF", "OFF", "ON", kNothing},
    {"BlackAndWhite", "ON", "ON", "OFF", "1_5_I_Look_Painting_BlackWhite"},
    {"BlackAndWhiteGrayUntouched", "ON", "ON", "", "1_5_I_Look_Painting_BlackWhite"},
    {"WhiteAndGray", "OFF", "ON", "ON", "1_5_I_Look_Painting_WhiteGray"},
    {"BlackAndGray", "ON", "OFF", "ON", kNothing},
    {"AllThree", "ON", "ON", "ON", kNothing},
    {"LowerCaseOnIsOff", "on", "ON", "ON", "1_5_I_Look_Painting_WhiteGray"},
};

class LookPaintingTest : public GameLevelsFixture, public ::testing::WithParamInterface<LampCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 5));
    }
};

TEST_P(LookPaintingTest, ShowsWhatTheLampsLight) {
    const LampCase& row = GetParam();
    Hub().SetEventData(Level5Switches::kBlack, row.black);
    Hub().SetEventData(Level5Switches::kWhite, row.white);
    Hub().SetEventData(Level5Switches::kGray, row.gray);
    // Asking for the term first separates a wrong choice of term from a fault in the template or
    // in showing the text.
    EXPECT_EQ(Level5_LookPainting::PaintingTerm(Hub()), row.term);
    EventBase* look = Hub().OpenEventTemplate("Templates/Game/Event/Series_1/5/LookPainting", false);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->GetNode().Removed());
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.term));
}

INSTANTIATE_TEST_SUITE_P(Lamps, LookPaintingTest, ::testing::ValuesIn(kLampCases), testsupport::CaseName{});

}  // namespace level5_lookpainting_test
