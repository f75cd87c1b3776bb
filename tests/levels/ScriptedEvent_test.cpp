// The rules every scripted event keeps, on the corridor (level 1-2): exact
// variables, texts and replies that a replay leaves out, and cards moved
// between the card group and the hide area.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

class ScriptedEventTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 2));
    }
    // A key without a card gives false, just like a card that is not in the hide area. Where that
    // matters, a test also has to check that the card is there.
    bool Hidden(const std::string& key) const {
        return Card(key) && Card(key)->GetNode().IsDescendantOf(Hub().GetHideAreaTransform());
    }
};

// An unset variable equals the empty string, and case counts: once "True" is stored, "true" no
// longer matches.
TEST_F(ScriptedEventTest, VariablesAreExactTextAndUnsetOnesAreEmpty) {
    EXPECT_TRUE(Scripted::VariableIs(Hub(), "LookSwitch", ""));
    EXPECT_FALSE(Scripted::VariableIs(Hub(), "LookSwitch", "true"));
    Hub().SetEventData("LookSwitch", "True");
    EXPECT_FALSE(Scripted::VariableIs(Hub(), "LookSwitch", "true"));
    EXPECT_TRUE(Scripted::VariableIs(Hub(), "LookSwitch", "True"));
}

TEST_F(ScriptedEventTest, TextsShowInPlayAndNotInAReplay) {
    // The text from before the calls is kept for comparison, so the test does not depend on what
    // the level shows at its start. Both forms of ShowText, with and without values, have to leave
    // it alone in a replay.
    const std::string before = ResultShown();
    Scripted::ShowText(Hub(), "1_2_HairpinLock_PinSet", true);
    Scripted::ShowText(Hub(), "BeginnerGuide_3", {"Door"}, true);
    UntilSettled();
    EXPECT_EQ(ResultShown(), before);

    Scripted::ShowText(Hub(), "1_2_HairpinLock_PinSet", false);
    UntilSettled();
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_2_HairpinLock_PinSet"));
    // The first value fills the term's one gap, giving "Door" in the sentence, and the extra value
    // is ignored.
    Scripted::ShowText(Hub(), "BeginnerGuide_3", {"Door", "unused"}, false);
    UntilSettled();
    EXPECT_EQ(ResultShown(), "Then tap \"Door\". Three words make one action.");
}

TEST_F(ScriptedEventTest, ACompleteReplyIsJudgedLikeAnyReplyAndLeftOutOfAReplay) {
    EXPECT_EQ(Scripted::CompleteReply("Cabinet"), "I_Complete_Cabinet");
    // The replayed send comes first, while no reply is saved yet, so an empty record proves that
    // it left nothing behind.
    Scripted::SendComplete(Hub(), "Cabinet", true);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), "");

    Scripted::SendComplete(Hub(), "Cabinet", false);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Complete_Cabinet");
    EXPECT_EQ(ResultShown(), tw::Terms::Get("1_2_I_Complete_Cabinet_ResultText1"));
    // The new card shows that the reply went through the level's own judging and was not merely
    // added to the record.
    EXPECT_NE(Card("OpenCabinet"), nullptr);
}

TEST_F(ScriptedEventTest, CardsMoveBetweenTheGroupAndTheHideAreaAndMissingOnesAreSkipped) {
    // The keys are noted before the first move, to be compared once cards have gone both ways.
    const std::vector<std::string> held = CardKeys();
    Scripted::HideCards(Hub(), {"Cabinet", "Stairs", "Hairpin"});  // no hairpin yet
    EXPECT_TRUE(Hidden("Cabinet"));
    EXPECT_TRUE(Hidden("Stairs"));
    EXPECT_FALSE(Hidden("RedDoor"));
    Scripted::HideCards(Hub(), {"Cabinet"});  // already hidden: stays so
    EXPECT_TRUE(Hidden("Cabinet"));

    Scripted::ShowCards(Hub(), {"Stairs"});
    EXPECT_FALSE(Hidden("Stairs"));
    // A card that comes back joins the end of the group.
    EXPECT_EQ(GroupOrder().back(), "Stairs");
    EXPECT_TRUE(Hidden("Cabinet"));
    EXPECT_EQ(CardKeys(), held);  // moves neither make nor take cards
    // A card in the hide area still counts as held.
    EXPECT_TRUE(Hub().HasItem("Cabinet"));
}

}  // namespace
