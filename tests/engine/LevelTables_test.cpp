// The level tables as the hub reads them, and the content checks a checker
// can run without a scene (fixture levels 1-1 sound, 1-2 broken on purpose,
// 1-3 with its item and hint tables missing).
#include <gtest/gtest.h>

#include <algorithm>

#include "check/LevelCheck.h"
#include "engine/Answer.h"
#include "engine/LevelTables.h"
#include "platform/io/files.h"
#include "support/case_names.h"
#include "support/level_fixture.h"

using Keys = std::vector<std::string>;

namespace {

// A Target cell and the reply slots it must split into, in the order written.
struct TargetCase {
    const char* name;
    const char* cell;
    Keys targets;
};

class SplitTargetsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SplitTargetsTest, SplitsAtAnd) { EXPECT_EQ(SplitTargets(GetParam().cell), GetParam().targets); }

// "Reply_1AndReply_3" is cut at "And" into Reply_1 and Reply_3. An empty cell gives a list of one
// empty string, not an empty list, so code that reads the first target finds one.
INSTANTIATE_TEST_SUITE_P(Cells, SplitTargetsTest,
                         ::testing::Values(TargetCase{"OneSlot", "Reply_2", {"Reply_2"}},
                                           TargetCase{"FirstAndThird", "Reply_1AndReply_3", {"Reply_1", "Reply_3"}},
                                           TargetCase{"SecondAndThird", "Reply_2AndReply_3", {"Reply_2", "Reply_3"}},
                                           TargetCase{"EmptyCell", "", {""}}),
                         testsupport::CaseName{});

// The outcome is seven parts joined by "_", with the event name last. A "_" inside a name
// therefore shifts the count: "Two_Parts" in the last place makes eight fields.
TEST(LevelTablesTest, AnOutcomeHasExactlySevenFields) {
    std::vector<std::string> fields;
    EXPECT_TRUE(LevelTables::SplitOutcome("Coin_Null_Null_Null_Door_Null_Probe", fields));
    EXPECT_EQ(fields[6], "Probe");
    EXPECT_FALSE(LevelTables::SplitOutcome("Coin_Null_Null_Null_Door_Null", fields));
    EXPECT_FALSE(LevelTables::SplitOutcome("Coin_Null_Null_Null_Door_Null_Two_Parts", fields));
    // The same vector went through three calls that found 7, 6 and 8 parts. A size of 8, not 21,
    // shows that each call replaces the old contents, and that the parts are handed back even when
    // the outcome is refused.
    EXPECT_EQ(fields.size(), 8u);
}

// Builds a table from nested row and column lists. A row is created by its first cell, so a row
// listed without cells would not appear, and a column listed twice keeps its last cell.
DataTable Table(std::initializer_list<std::pair<const char*, std::initializer_list<std::pair<const char*, const char*>>>> rows) {
    DataTable table;
    for (const auto& [key, cells] : rows)
        for (const auto& [column, cell] : cells) table[key][column] = cell;
    return table;
}

TEST(LevelTablesTest, TheFirstOfTwoEqualAnswersWinsAndARowWithoutActionsIsLeftOut) {
    // Rows 1 and 2 have the same three actions and so the same key, I_Look_Door, but give
    // different items. Row 3 lacks Action3 and can form no key.
    DataTable game = Table({
        {"1", {{"Action1", "I"}, {"Action2", "Look"}, {"Action3", "Door"}, {"Item1", "Coin"}}},
        {"2", {{"Action1", "I"}, {"Action2", "Look"}, {"Action3", "Door"}, {"Item1", "Box"}}},
        {"3", {{"Action1", "I"}, {"Action2", "Look"}}},
    });
    // The table is built in memory; its name serves the messages, as the problem text below shows.
    LevelTables::AnswerTable built = LevelTables::BuildAnswerTable(game, "Game_1_9");
    // ASSERT, because the lookups that follow need the entry to exist. The same holds for
    // duplicates, where index 0 of an empty list would be undefined behaviour.
    ASSERT_EQ(built.outcomes.size(), 1u);
    // A table that lacks outcome columns makes short outcomes, which the
    // hub refuses to run.
    EXPECT_EQ(built.outcomes.at("I_Look_Door"), "Coin");
    ASSERT_EQ(built.duplicates.size(), 1u);
    // A duplicate keeps the outcome that lost and the keys of both rows, so a report can point at
    // the two places.
    EXPECT_EQ(built.duplicates[0].rejected, "Box");
    EXPECT_EQ(built.duplicates[0].firstRow, "1");
    EXPECT_EQ(built.duplicates[0].laterRow, "2");
    // The duplicate is not repeated here: problems holds just the row that was left out.
    EXPECT_EQ(built.problems, (Keys{"Data/LevelData/Game_1_9.txt: 3: no column \"Action3\"; the row is left out"}));
}

// Runs on the tables and templates that LevelFixture provides.
class LevelCheckTest : public LevelFixture {};

TEST_F(LevelCheckTest, TheEventTemplateOfTheLevelWinsOverTheSharedOne) {
    // Both folders hold a Probe. Level 1-1 has its own and gets it, while 1-2 has none and falls
    // back to the shared one.
    EXPECT_EQ(LevelTables::FindEventTemplate("Probe", 1, 1), "Templates/Game/Event/Series_1/1/Probe");
    EXPECT_EQ(LevelTables::FindEventTemplate("Probe", 1, 2), "Templates/Game/Event/Public/Probe");
    EXPECT_EQ(LevelTables::FindEventTemplate("Nowhere", 1, 1), "");
    // Appended to Templates/Game/Event/Public/, this name would lead back to the shared Probe, so
    // it has to be refused as a name and not merely looked up.
    EXPECT_EQ(LevelTables::FindEventTemplate("../Public/Probe", 1, 1), "");
    EXPECT_EQ(LevelTables::FindEventTemplate("", 1, 1), "");
}

TEST_F(LevelCheckTest, TheFixtureLevelHasOnlyItsDeliberateDuplicate) {
    EXPECT_EQ(CheckLevelTables(1, 1),
              Keys{"Data/LevelData/Game_1_1.txt: I_Look_Door: the answer appears twice, on lines 2 and 5 (rows \"1\" "
                   "and \"4\"); the later row is ignored"});
}

TEST_F(LevelCheckTest, EveryFaultOfABrokenLevelIsNamed) {
    // The order is part of what is checked: the answer table first, then items, then hints.
    // Two_Parts shows up twice because the joined outcome is counted (six Nulls and two parts make
    // 8) and the TriggerEvent cell is looked up on its own. Hint rows are judged by position: the
    // second row is numbered 3 and the third 4, so each gets a message.
    const Keys expected = {
        "Data/LevelData/Game_1_2.txt: I_Look_Door: the answer appears twice, on lines 2 and 6 (rows \"1\" and \"5\"); "
        "the later row is ignored",
        "Data/LevelData/Game_1_2.txt: I_Open_Box: the outcome \"Null_Null_Null_Null_Null_Null_Two_Parts\" has 8 "
        "fields, not 7 (card keys and event names must not hold \"_\")",
        "Data/LevelData/Game_1_2.txt: 1: Item1 \"Ghost\" is not a card of Item_1_2",
        "Data/LevelData/Game_1_2.txt: 2: TriggerEvent \"Nowhere\" has no template at "
        "Templates/Game/Event/Series_1/2/Nowhere or Templates/Game/Event/Public/Nowhere",
        "Data/LevelData/Game_1_2.txt: 3: TriggerEvent \"Two_Parts\" has no template at "
        "Templates/Game/Event/Series_1/2/Two_Parts or Templates/Game/Event/Public/Two_Parts",
        "Data/LevelData/Game_1_2.txt: 4: empty cell in Item1 (write Null for none)",
        "Data/LevelData/Item_1_2.txt: Look: InitialOwnership \"true\" is neither True nor False",
        "Data/LevelData/Item_1_2.txt: Box: Target \"Reply_4\" names \"Reply_4\", not a reply slot (Reply_1, "
        "Reply_2, Reply_3 joined by And)",
        "Data/LevelData/Tip_1_2.txt: 3: hint rows must be numbered 1 to 3 in order; row 2 was expected here",
        "Data/LevelData/Tip_1_2.txt: 4: hint rows must be numbered 1 to 3 in order; row 3 was expected here",
        "Data/LevelData/Tip_1_2.txt: 4: Name \"Ghost\" is not a card of Item_1_2",
    };
    EXPECT_EQ(CheckLevelTables(1, 2), expected);
}

TEST_F(LevelCheckTest, MissingTablesAreNamed) {
    // Each missing table is named once, with no further messages about cards that could not be
    // looked up in it.
    EXPECT_EQ(CheckLevelTables(1, 3), (Keys{"Data/LevelData/Item_1_3.txt: cannot be read",
                                            "Data/LevelData/Tip_1_3.txt: cannot be read"}));
}

}  // namespace
