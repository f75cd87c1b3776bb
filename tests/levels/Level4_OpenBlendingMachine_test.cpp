// The laboratory's blending machine switched on (level 1-4), through the
// template the game ships, over the level's own answer table: the four
// recipes make their potions (and the machine empties), a potion already
// held and a content without a recipe drain away, an empty machine says
// so and sends nothing, and the switch is never replayed.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBase.h"
#include "levels/Level4_OpenBlendingMachine.h"
#include "levels/Level4_PourInMachine.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kSwitch = "Templates/Game/Event/Series_1/4/SwitchOnMachine";

class MachineTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 4));
    }
    // Fills the machine with `value` ("" leaves it unset), switches it on
    // and lets every reply settle; true when the switch left no object.
    bool SwitchOn(const char* value, bool isLoadGame = false) {
        // Only an empty string leaves the variables unset; "0" is still written, which keeps the
        // Unset and Zero rows apart.
        if (*value) Hub().SetEventData(Level4_PourInMachine::kMachineValue, value);
        // The count is 2 whatever the content, so that emptying has something to reset. In the
        // Zero row the value is 0 from the start, and only this count shows that the machine was
        // left alone.
        if (*value) Hub().SetEventData(Level4_PourInMachine::kPourCount, "2");
        EventBase* machine = Hub().OpenEventTemplate(kSwitch, isLoadGame);
        // Read straight after opening, before the replies settle, so it tells whether the switch
        // removed its object at once. A template that did not open gives false rather than passing
        // as removed.
        const bool removed = machine && machine->GetNode().Removed();
        UntilSettled();
        UntilTyped();
        return removed;
    }
    bool Emptied() const {
        return Hub().GetEventData(Level4_PourInMachine::kMachineValue) == "0" &&
               Hub().GetEventData(Level4_PourInMachine::kPourCount) == "0";
    }
};

struct SwitchCase {
    const char* name;
    const char* value;
    // A recipe sends its potion's own reply, a content without a recipe sends
    // I_Complete_BlendingMachine, and an empty machine sends none.
    const char* reply;  // "" for none
    const char* potion;  // the card given, "" for none
    const char* text;    // the term shown last
};

// The contents are sums with one power of two for each potion: red 1, blue 2, green 4, purple 8,
// yellow 16, black 64. Green and purple thus make 12, and no two mixtures of different potions
// share a number.
const SwitchCase kSwitchCases[] = {
    {"Unset", "", "", "", "1_4_BlendingMachine_Empty"},
    {"Zero", "0", "", "", "1_4_BlendingMachine_Empty"},
    {"RedAndBlue", "3", "I_Complete_PurplePotion", "PurplePotion", "1_4_I_Complete_PurplePotion_ResultText1"},
    {"RedAndGreen", "5", "I_Complete_YellowPotion", "YellowPotion", "1_4_I_Complete_YellowPotion_ResultText1"},
    {"BlueAndGreen", "6", "I_Complete_WaterBluePotion", "WaterBluePotion",
     "1_4_I_Complete_WaterBluePotion_ResultText1"},
    {"GreenAndPurple", "12", "I_Complete_BlackPotion", "BlackPotion", "1_4_I_Complete_BlackPotion_ResultText1"},
    {"RedAlone", "1", "I_Complete_BlendingMachine", "", "1_4_BlendingMachine_Error"},
    {"BlueAndPurple", "10", "I_Complete_BlendingMachine", "", "1_4_BlendingMachine_Error"},
    {"BlackAlone", "64", "I_Complete_BlendingMachine", "", "1_4_BlendingMachine_Error"},
    {"RedAndYellow", "17", "I_Complete_BlendingMachine", "", "1_4_BlendingMachine_Error"},
};

class SwitchTest : public MachineTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, TheContentDecidesTheReply) {
    const SwitchCase& row = GetParam();
    EXPECT_TRUE(SwitchOn(row.value));
    // Each saved reply is preceded by a comma, the first one too, so a single reply reads as a
    // comma and its name.
    EXPECT_EQ(SavedReplies(), *row.reply ? std::string(",") + row.reply : "");
    if (*row.potion) {
        EXPECT_NE(Card(row.potion), nullptr);
    }
    // The machine empties exactly when a reply is sent, whether a potion was made or the content
    // drained away.
    EXPECT_EQ(Emptied(), *row.reply != '\0');
    EXPECT_EQ(ResultShown(), tw::Terms::Get(row.text));
}

// gtest builds the test's name from this string, so a row's name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Contents, SwitchTest, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST(PotionMadeTest, OnlyTheFourRecipesMakeAPotion) {
    EXPECT_EQ(Level4_OpenBlendingMachine::PotionMade(3), "PurplePotion");
    EXPECT_EQ(Level4_OpenBlendingMachine::PotionMade(5), "YellowPotion");
    EXPECT_EQ(Level4_OpenBlendingMachine::PotionMade(6), "WaterBluePotion");
    EXPECT_EQ(Level4_OpenBlendingMachine::PotionMade(12), "BlackPotion");
    // An empty machine and a content without a recipe both give an empty name here. The switch
    // itself has to tell them apart, as the Zero and RedAlone rows show.
    for (int value : {0, 1, 2, 4, 7, 9, 10, 24, 127}) EXPECT_EQ(Level4_OpenBlendingMachine::PotionMade(value), "") << value;
}

TEST_F(MachineTest, APotionAlreadyHeldDrainsAwayAndTheCardStaysOne) {
    ASSERT_TRUE(SwitchOn("3"));
    ASSERT_NE(Card("PurplePotion"), nullptr);
    // The first switch emptied the machine, so SwitchOn fills it with 3 again. The same recipe now
    // gets the draining reply because the card is already held.
    EXPECT_TRUE(SwitchOn("3"));
    EXPECT_EQ(SavedReplies(), ",I_Complete_PurplePotion,I_Complete_BlendingMachine");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_4_HasPotion"));
    EXPECT_TRUE(Emptied());
    int purple = 0;
    // Card would find a key held twice just as well, so the keys are counted; each match adds 1.
    for (const std::string& key : CardKeys()) purple += key == "PurplePotion";
    EXPECT_EQ(purple, 1);
}

TEST_F(MachineTest, TwoBlendsByPouringMakeTheBlackPotion) {
    Say("I", "Take", "LabShelf");
    Say("I", "Pour", "RedPotion");
    Say("I", "Pour", "BluePotion");
    Say("I", "Use", "BlendingMachine");
    // The second blend needs an empty start: green and purple make 12 only if the 3 from red and
    // blue is gone.
    EXPECT_TRUE(Emptied());
    // This pours the potion that the first blend made, so the black potion depends on the purple
    // card having been given.
    Say("I", "Pour", "PurplePotion");
    Say("I", "Pour", "GreenPotion");
    Say("I", "Use", "BlendingMachine");
    EXPECT_NE(Card("BlackPotion"), nullptr);
    EXPECT_EQ(SavedReplies(),
              ",I_Take_LabShelf,I_Pour_RedPotion,I_Pour_BluePotion,I_Use_BlendingMachine,I_Complete_PurplePotion,"
              "I_Pour_PurplePotion,I_Pour_GreenPotion,I_Use_BlendingMachine,I_Complete_BlackPotion");

    // Continued: the potions and an empty machine, and no reply sent again.
    ASSERT_TRUE(StartGameLevel(1, 4, false));
    EXPECT_NE(Card("PurplePotion"), nullptr);
    EXPECT_NE(Card("BlackPotion"), nullptr);
    EXPECT_TRUE(Emptied());
    EXPECT_EQ(SavedReplies(),
              ",I_Take_LabShelf,I_Pour_RedPotion,I_Pour_BluePotion,I_Use_BlendingMachine,I_Complete_PurplePotion,"
              "I_Pour_PurplePotion,I_Pour_GreenPotion,I_Use_BlendingMachine,I_Complete_BlackPotion");
}

// In a replay the switch still removes its object, but it sends no reply, gives no card and leaves
// the content at 3.
TEST_F(MachineTest, TheSwitchIsNotReplayed) {
    EXPECT_TRUE(SwitchOn("3", true));
    EXPECT_EQ(SavedReplies(), "");
    EXPECT_EQ(Card("PurplePotion"), nullptr);
    EXPECT_EQ(Hub().GetEventData(Level4_PourInMachine::kMachineValue), "3");
}

}  // namespace
