// One word wheel: its first word, stepping round past either end, a wheel
// without words, and its two flashes.
#include <gtest/gtest.h>

#include "events/Word.h"
#include "platform/io/templates.h"
#include "support/lock_fixture.h"

using namespace tw;

namespace {

class WordTest : public LockFixture {
protected:
    Word& Wheel(const std::vector<std::string>& words) {
        Word* wheel = Templates::InstantiateWith<Word>("Templates/Game/Event/Public/WordWheel", Hub().GetCanvasTransform());
        EXPECT_NE(wheel, nullptr);
        wheel->Init(words);
        return *wheel;
    }
};

TEST_F(WordTest, ShowsItsFirstWordAndStepsRoundPastEitherEnd) {
    Word& wheel = Wheel({"MO", "ON", "S"});
    EXPECT_EQ(wheel.GetNowWord(), "MO");
    EXPECT_EQ(wheel.text->text, "MO");
    wheel.OnPrevious();
    EXPECT_EQ(wheel.GetNowWord(), "S");  // before the first comes the last
    wheel.OnNext();
    EXPECT_EQ(wheel.GetNowWord(), "MO");  // after the last comes the first
    wheel.OnNext();
    EXPECT_EQ(wheel.text->text, "ON");
}

TEST_F(WordTest, WheelWithoutWordsShowsNothingAndDoesNotTurn) {
    Word& wheel = Wheel({});
    wheel.OnNext();
    wheel.OnPrevious();
    EXPECT_EQ(wheel.GetNowWord(), "");
    EXPECT_EQ(wheel.nowWordNumber, 0);
}

TEST_F(WordTest, FlashesWithItsTextsColourTweens) {
    Word& wheel = Wheel({"A"});
    ASSERT_EQ(wheel.m_UTweenColors.size(), 2u);
    wheel.ErrorEff();
    EXPECT_TRUE(wheel.m_UTweenColors[0]->Enabled());
    EXPECT_FALSE(wheel.m_UTweenColors[1]->Enabled());
    wheel.CorrectEff();
    EXPECT_TRUE(wheel.m_UTweenColors[1]->Enabled());
}

}  // namespace
