// The replies a level's cards allow, by the slots their targets allow, and
// the outcome of a reply worked out from the tables.
#include "solver/LevelModel.h"

#include <gtest/gtest.h>

#include "data/TableText.h"

namespace {

const char* const kAnswers =
    "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\tTriggerEvent\n"
    "1\tI\tLook\tCoin\tGem\tNull\tNull\tNull\tNull\tNull\tNull\n"
    "2\tCoin\tLook\tI\tNull\tNull\tNull\tNull\tNull\tNull\tNull\n"  // a card on either side
    "3\tI\tSwap\tSwap\tNull\tNull\tNull\tNull\tNull\tNull\tNull\n"  // Swap fits the last slot too
    "4\tI\tLook\tGem\tNull\tNull\tNull\tNull\tGem\tCoin\tNull\n"
    "5\tI\tLook\tDoor\tNull\tNull\tNull\tNull\tNull\tNull\tGameEnd\n"
    "6\tI\tLook\tLook\tNull\tNull\tNull\tNull\tNull\tNull\tNull\n";  // Look fits only the middle
const char* const kItems =
    "Key\tInitialOwnership\tTarget\n"
    "I\tTrue\tReply_1AndReply_3\nLook\tTrue\tReply_2\nSwap\tTrue\tReply_2AndReply_3\n"
    "Coin\tTrue\tReply_1AndReply_3\nGem\tFalse\tReply_3\nDoor\tTrue\tReply_3\n";

LevelModel Model() {
    std::vector<std::string> problems;
    return LevelModel(1, 1, TableText::ParseTable("a", kAnswers, problems),
                      TableText::ParseTable("i", kItems, problems));
}

std::vector<std::string> Keys(const LevelModel& model, const std::vector<int>& rows) {
    std::vector<std::string> keys;
    for (int row : rows) keys.push_back(model.Rows()[static_cast<size_t>(row)].key);
    return keys;
}

TEST(LevelModelTest, EachCardGoesOnlyWhereItsTargetsAllowAndOnceAReply) {
    const LevelModel model = Model();
    // Swap twice needs two Swap cards; Look cannot stand last.
    EXPECT_EQ(Keys(model, model.FormableRows(model.Start())),
              (std::vector<std::string>{"I_Look_Coin", "Coin_Look_I", "I_Look_Door"}));
    EXPECT_FALSE(model.IsPlain(model.RowIndex("I_Look_Door")));
    // A card in the hide area is held but cannot be tapped.
    LevelState hidden = model.Start();
    for (int& card : hidden.cards)
        if (card == model.CardIndex("Door") * 2) card += 1;
    EXPECT_EQ(Keys(model, model.FormableRows(hidden)), (std::vector<std::string>{"I_Look_Coin", "Coin_Look_I"}));
    EXPECT_EQ(model.DescribeCards(hidden), "I, Look, Swap, Coin, Door (hidden)");
}

TEST(LevelModelTest, AReplyTakesItsCardsAndGivesOnlyTheFirstTime) {
    const LevelModel model = Model();
    const int look = model.RowIndex("I_Look_Coin"), take = model.RowIndex("I_Look_Gem");
    LevelState state = model.AfterReply(model.Start(), look);
    EXPECT_EQ(model.DescribeCards(state), "I, Look, Swap, Coin, Gem, Door");
    state = model.AfterReply(state, take);
    EXPECT_EQ(model.DescribeCards(state), "I, Look, Swap, Door");
    EXPECT_EQ(state.previous, "I_Look_Gem");
    // Made once, the first reply gives nothing more, and its mark keeps
    // the states apart; the mark of a reply that gives nothing does not.
    const LevelState again = model.AfterReply(model.AfterReply(model.Start(), look), look);
    EXPECT_EQ(model.DescribeCards(again), "I, Look, Swap, Coin, Gem, Door");
    EXPECT_NE(model.StateKey(model.Start()), model.StateKey(model.AfterReply(model.Start(), look)));
    LevelState onlyText = model.Start();
    onlyText.made[static_cast<size_t>(model.RowIndex("Coin_Look_I"))] = true;
    EXPECT_EQ(model.StateKey(model.Start()), model.StateKey(onlyText));
}

}  // namespace
