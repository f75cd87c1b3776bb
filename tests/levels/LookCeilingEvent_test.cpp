// The darkroom's ceiling (level 1-3), looked at through the template the
// game ships: every row of the light, the flashlight and the negative, and
// the look leaves nothing open behind it.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "levels/LookCeilingEvent.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kCeiling = "Templates/Game/Event/Series_1/3/LookCeiling";

// One row gives the three level variables and the single term they must lead to. Values are
// matched as exact text, so "open" and "one" in the table are deliberate near misses and not other
// spellings of "Open" and "One".
struct CeilingCase {
    const char* name;
    const char* light;       // "Switch"; "" leaves it unset
    const char* flashlight;  // "Flashlight"
    const char* film;        // "NegativeFilmOnePutInFlashlight"
    const char* term;
};

// In the light the film only has to be set: "Four" gives the same text as "Two". In the dark it
// must be exactly "One", "Two" or "Three", each with its own text. A flashlight that is unset or
// "Close" gives Dark there, but the odd value "open" gives Nothing, so it does not count as
// switched off. A light that is neither "Open" nor "Close" gives Nothing, even with the flashlight
// on and film "One".
const CeilingCase kCeilingCases[] = {
    {"LightAndFlashlightOnNoFilm", "Open", "Open", "", "1_3_LookCeiling_Nothing"},
    {"LightAndFlashlightOnWithFilm", "Open", "Open", "Two", "1_3_LookCeiling_SwitchOpen"},
    {"LightOnFlashlightOnOddFilm", "Open", "Open", "Four", "1_3_LookCeiling_SwitchOpen"},
    {"LightOnFlashlightOff", "Open", "Close", "One", "1_3_LookCeiling_Nothing"},
    {"LightOnFlashlightUntouched", "Open", "", "", "1_3_LookCeiling_Nothing"},
    {"DarkFlashlightOff", "Close", "Close", "One", "1_3_LookCeiling_Dark"},
    {"DarkFlashlightUntouched", "Close", "", "", "1_3_LookCeiling_Dark"},
    {"DarkFlashlightOnFilmOne", "Close", "Open", "One", "1_3_LookCeiling_NegativeFilmOne"},
    {"DarkFlashlightOnFilmTwo", "Close", "Open", "Two", "1_3_LookCeiling_NegativeFilmTwo"},
    {"DarkFlashlightOnFilmThree", "Close", "Open", "Three", "1_3_LookCeiling_NegativeFilmThree"},
    {"DarkFlashlightOnNoFilm", "Close", "Open", "", "1_3_LookCeiling_Nothing"},
    {"DarkFlashlightOnLowerCaseFilm", "Close", "Open", "one", "1_3_LookCeiling_Nothing"},
    {"DarkFlashlightOddValue", "Close", "open", "One", "1_3_LookCeiling_Nothing"},
    {"LightUntouched", "", "Open", "One", "1_3_LookCeiling_Nothing"},
    {"LightOddValue", "Off", "Open", "One", "1_3_LookCeiling_Nothing"},
};

class LookCeilingTest : public GameLevelsFixture, public ::testing::WithParamInterface<CeilingCase> {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 3));
    }
    // An empty value is skipped rather than written, so those rows run on the variable as the
    // freshly started level leaves it.
    void SetIfGiven(const char* name, const char* value) {
        if (*value) Hub().SetEventData(name, value);
    }
};

TEST_P(LookCeilingTest, ShowsTheTextOfItsRowAndLeavesNothingOpen) {
    const CeilingCase& row = GetParam();
    SetIfGiven(LookCeilingEvent::kSwitch, row.light);
    SetIfGiven(LookCeilingEvent::kFlashlight, row.flashlight);
    SetIfGiven(LookCeilingEvent::kFilm, row.film);
    // Asking for the term before the look is opened tells a wrong choice of row apart from a text
    // that fails to show.
    EXPECT_EQ(LookCeilingEvent::CeilingTerm(Hub()), row.term);

    EventBase* look = Hub().OpenEventTemplate(kCeiling, false);
    ASSERT_NE(look, nullptr);
    // The object must already be gone when the opening call returns, so this is checked through
    // the plain pointer before the typing is waited for.
    EXPECT_TRUE(look->GetNode().Removed());
    UntilTyped();
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.term));
}

// The row's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, LookCeilingTest, ::testing::ValuesIn(kCeilingCases),
                         [](const ::testing::TestParamInfo<CeilingCase>& info) { return info.param.name; });

}  // namespace
