// What the solver may do with the four turning tiles (Dr. Hale's drawer in
// the records room): each answer reached by the turn buttons from where the
// panel opened, and judged only when all three cards are in, as a player's
// presses are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/GraphicLock2x2.h"
#include "solver/EventMoves.h"
#include "support/case_names.h"
#include "support/game_levels_fixture.h"

namespace {

struct TileEntryCase {
    std::string name;
    std::string cards;   // "DeviceStatus" when the drawer opens
    std::string answer;  // the drawer's answer
    bool opens;          // the presses send the reply
};

class TileMovesTest : public GameLevelsFixture, public ::testing::WithParamInterface<TileEntryCase> {};

TEST_P(TileMovesTest, TheAnswerIsTurnedFromTheOpeningPositionAndJudgedOnlyWithEveryCard) {
    const TileEntryCase& c = GetParam();
    ASSERT_TRUE(StartGameLevel(1, 9));
    Hub().SetEventData("DeviceStatus", c.cards);
    auto* tiles = OpenPanel<GraphicLock2x2>("Templates/Game/Event/Series_1/9/DeskTiles");
    ASSERT_NE(tiles, nullptr);
    Seconds(0.3f);
    tiles->answers = {c.answer};
    const EventMoves* moves = FindEventMoves(tiles->Type());
    ASSERT_NE(moves, nullptr);
    const std::vector<PanelEntry> entries = moves->entries(*tiles);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].label, c.answer);
    tw::Ref<EventBase> alive = tiles;
    entries[0].enter(*tiles);
    EXPECT_EQ(tiles->nowAnswer, c.answer);
    UntilSettled();
    EXPECT_EQ(!alive, c.opens);
    EXPECT_EQ(SavedReplies(), c.opens ? ",I_Complete_HaleDesk" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TileMovesTest,
                         ::testing::Values(TileEntryCase{"Upright", "7", "0000", true},
                                           TileEntryCase{"EveryTileTurnedOnce", "7", "3103", true},
                                           TileEntryCase{"TheOpeningPositionAWholeTurnAway", "7", "2032", true},
                                           TileEntryCase{"LeosTileMissing", "6", "0000", false},
                                           TileEntryCase{"NoCardIn", "", "0000", false}),
                         testsupport::CaseName{});

TEST(TileMovesAnswers, AnAnswerTheTilesCannotShowOffersNoEntry) {
    GraphicLock2x2 tiles;
    tiles.nowAnswer = GraphicLock2x2::kStartAngles;
    tiles.answers = {"0004", "000", "abcd"};
    const EventMoves* moves = FindEventMoves(tiles.Type());
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(moves->entries(tiles).empty());
}

}  // namespace
