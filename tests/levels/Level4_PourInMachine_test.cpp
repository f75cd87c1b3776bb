// Potions poured into the laboratory's blending machine (level 1-4), through
// the pour templates the game ships: each template pours its own potion,
// the machine's content is the OR of what went in, a second pour of the
// only potion in it counts nothing, a third pour is refused, a replay
// rebuilds both variables silently, and a variable that is not a number
// is reported and read as 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "levels/Level4_PourInMachine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

using Pour = Level4_PourInMachine;

std::string PourTemplate(const std::string& colour) { return "Templates/Game/Event/Series_1/4/Pour" + colour; }

class PourTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 4));
    }
    // Pours the potion of `colour` ("Red", "WaterBlue"); true when the
    // event left no object behind.
    bool PourIn(const std::string& colour, bool isLoadGame = false) {
        EventBase* pour = Hub().OpenEventTemplate(PourTemplate(colour), isLoadGame);
        const bool removed = pour && pour->GetNode().Removed();
        UntilTyped();
        return removed;
    }
    std::string Value() const { return Hub().GetEventData(Pour::kMachineValue); }
    std::string Count() const { return Hub().GetEventData(Pour::kPourCount); }
};

struct TemplateCase {
    const char* colour;
    int bit;
    int index;
};

const TemplateCase kTemplateCases[] = {
    {"Red", 1, 0},   {"Blue", 2, 1},       {"Green", 4, 2},  {"Purple", 8, 3},
    {"Yellow", 16, 4}, {"WaterBlue", 32, 5}, {"Black", 64, 6},
};

class PourTemplateTest : public PourTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(PourTemplateTest, EachTemplatePoursItsOwnPotionIntoAnEmptyMachine) {
    const TemplateCase& row = GetParam();
    const std::string potion = std::string(row.colour) + "Potion";
    ASSERT_EQ(Pour::PotionNames[static_cast<size_t>(row.index)], potion);
    EXPECT_TRUE(PourIn(row.colour));
    EXPECT_EQ(Value(), std::to_string(row.bit));
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_4_" + potion + "_In_BlendingMachine"));
}

INSTANTIATE_TEST_SUITE_P(Potions, PourTemplateTest, ::testing::ValuesIn(kTemplateCases),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.colour; });

TEST(PourIndexTest, AValueThatIsNoPotionsReadsAsTheFirst) {
    Pour pour;
    for (const auto& [number, index] : std::vector<std::pair<int, int>>{
             {1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {32, 5}, {64, 6}, {0, 0}, {3, 0}, {128, 0}, {-1, 0}}) {
        pour.itemNumber = number;
        EXPECT_EQ(pour.GetIndex(), index) << number;
    }
}

struct PoursCase {
    const char* name;
    std::vector<const char*> colours;
    const char* value;
    const char* count;
    const char* lastTerm;
};

const PoursCase kPoursCases[] = {
    {"RedTwiceCountsOnce", {"Red", "Red"}, "1", "1", "1_4_BlendingMachine_had_RedPotion"},
    {"RedThenBlue", {"Red", "Blue"}, "3", "2", "1_4_BluePotion_In_BlendingMachine"},
    {"BlueThenRedTheSame", {"Blue", "Red"}, "3", "2", "1_4_RedPotion_In_BlendingMachine"},
    {"GreenThenPurple", {"Green", "Purple"}, "12", "2", "1_4_PurplePotion_In_BlendingMachine"},
    {"AThirdPourIsRefused", {"Red", "Blue", "Green"}, "3", "2", "1_4_BlendingMachine_TooMuch"},
    {"AThirdOfTheSameIsRefusedToo", {"Red", "Blue", "Red"}, "3", "2", "1_4_BlendingMachine_TooMuch"},
    {"TheSameAgainAfterRefusal", {"Black", "Yellow", "Black", "Black"}, "80", "2", "1_4_BlendingMachine_TooMuch"},
};

class PoursTest : public PourTest, public ::testing::WithParamInterface<PoursCase> {};

TEST_P(PoursTest, TheMachineHoldsTheOrOfAtMostTwoPours) {
    const PoursCase& row = GetParam();
    for (const char* colour : row.colours) EXPECT_TRUE(PourIn(colour)) << colour;
    EXPECT_EQ(Value(), row.value);
    EXPECT_EQ(Count(), row.count);
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.lastTerm));
}

INSTANTIATE_TEST_SUITE_P(Sequences, PoursTest, ::testing::ValuesIn(kPoursCases),
                         [](const ::testing::TestParamInfo<PoursCase>& info) { return info.param.name; });

// A count that some slip pushed past two refuses all the same.
TEST_F(PourTest, ACountPastTwoStillRefuses) {
    Hub().SetEventData(Pour::kMachineValue, "1");
    Hub().SetEventData(Pour::kPourCount, "3");
    EXPECT_TRUE(PourIn("Blue"));
    EXPECT_EQ(Value(), "1");
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_4_BlendingMachine_TooMuch"));
}

TEST_F(PourTest, AReplayRebuildsTheMachineAndShowsNothing) {
    const std::string before = ResultShown();
    EXPECT_TRUE(PourIn("Green", true));
    EXPECT_TRUE(PourIn("Green", true));
    EXPECT_TRUE(PourIn("Purple", true));
    EXPECT_TRUE(PourIn("Red", true));
    EXPECT_EQ(Value(), "12");
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(ResultShown(), before);
    EXPECT_EQ(SavedReplies(), "");
}

// A slip in the content (a variable written as a word) must not stop the
// machine: it is reported with the text it held and read as 0.
TEST_F(PourTest, AVariableThatIsNoNumberIsReportedOnceAndReadAsZero) {
    Hub().SetEventData(Pour::kMachineValue, "lots");
    Hub().SetEventData(Pour::kPourCount, "two");
    tw::LogCapture log;
    EXPECT_TRUE(PourIn("Blue"));
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "\"lots\" is not a decimal integer; read as 0"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "\"two\" is not a decimal integer; read as 0"), 1);
    EXPECT_EQ(Value(), "2");
    EXPECT_EQ(Count(), "1");
}

TEST_F(PourTest, PouringKeepsThePotionAndAContinuedLevelHasTheMachinesContent) {
    Say("I", "Take", "LabShelf");
    Say("I", "Pour", "RedPotion");
    Say("I", "Pour", "GreenPotion");
    EXPECT_NE(Card("RedPotion"), nullptr);
    EXPECT_NE(Card("GreenPotion"), nullptr);
    ASSERT_EQ(SavedReplies(), ",I_Take_LabShelf,I_Pour_RedPotion,I_Pour_GreenPotion");

    ASSERT_TRUE(StartGameLevel(1, 4, false));
    EXPECT_EQ(Value(), "5");
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(SavedReplies(), ",I_Take_LabShelf,I_Pour_RedPotion,I_Pour_GreenPotion");
}

}  // namespace
