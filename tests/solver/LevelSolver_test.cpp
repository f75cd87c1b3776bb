// The level solver on small fixture levels (support/solver_fixture.h) and
// on the game's level 1: the shortest ways it finds, the dead ends, the
// answers and cards no way reaches, and the replay faults it proves.
#include "solver/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/core/frame.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "solver/SolveReport.h"
#include "support/solver_fixture.h"

namespace {

using Way = std::vector<std::string>;

class LevelSolverTest : public ::testing::Test {
protected:
    // SolverContent is built here and dropped in TearDown, so every test starts with fixture
    // content of its own and none of it outlives the test.
    void SetUp() override { content_.emplace(); }
    void TearDown() override { content_.reset(); }

    // Solves a fixture level; a level the solver could not play fully, or
    // on which its fast path and play disagreed, fails the test.
    static SolveResult Solve(int level, SolveOptions options = {}) {
        // The level is one of series 1. The checks below don't stop the test: a function that
        // returns a value cannot use ASSERT, so the caller gets the result even after a failure
        // and must guard its own indexing.
        SolveResult result = SolveLevel(1, level, options);
        EXPECT_EQ(result.failure, "");
        for (const std::string& fault : result.solverFaults) ADD_FAILURE() << fault;
        for (const std::string& error : result.errors) ADD_FAILURE() << error;
        return result;
    }
    // Looks for a part of a line, so a test can name the words that matter without fixing the rest
    // of the message.
    static bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(lines, [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::optional<SolverContent> content_;
};

TEST_F(LevelSolverTest, FindsTheShortestOfTwoWaysAndNothingWrong) {
    const SolveResult result = Solve(1);
    ASSERT_EQ(result.goals.size(), 1u);
    EXPECT_EQ(result.goals[0].what, "end screen");
    EXPECT_EQ(result.goals[0].way, (Way{"I_Kick_Box", "I_Use_Key", "I_Open_OpenDoor"}));
    EXPECT_TRUE(result.Complete());
    // An empty list of replay faults means something only if states were really left and
    // continued, so at least three proofs must have run. The exact number is left open.
    EXPECT_GT(result.replayProofs, 2u);
    for (const std::string& problem : SolveProblems(result)) ADD_FAILURE() << problem;
}

TEST_F(LevelSolverTest, NamesTheDeadEndAndTheWayIntoIt) {
    const SolveResult result = Solve(2);
    // With no goal found, at(0) throws and the test fails there instead of reading past the end of
    // the list.
    EXPECT_EQ(result.goals.at(0).way, (Way{"I_Read_Note", "I_Use_Code"}));
    ASSERT_EQ(result.deadEnds.size(), 1u);
    EXPECT_EQ(result.deadEnds[0].way, (Way{"I_Burn_Note"}));
    // Neither the note nor the code is among the cards left, so I_Use_Code, the last reply of the
    // way above, can no longer be formed.
    EXPECT_EQ(result.deadEnds[0].cards, "I, Read, Burn, Use");
    // deadEnds lists the ways in, while deadEndStates counts the states from which no end can be
    // reached. Here both are one.
    EXPECT_EQ(result.deadEndStates, 1u);
    // Burning the note after reading it is harmless: the code stays.
    EXPECT_TRUE(
        Mentions(SolveProblems(result),
                 "Data/LevelData/Game_1_2.txt: I_Burn_Note: a dead end: after I_Burn_Note no end can be reached"))
        << ::testing::PrintToString(SolveProblems(result));
}

TEST_F(LevelSolverTest, NamesTheAnswerNoStateMakesAndTheCardsNoAnswerUses) {
    const SolveResult result = Solve(3);
    EXPECT_EQ(result.unmadeRows, (Way{"I_Look_Ghost"}));
    // Unused cards are listed in the result but are not problems in themselves: two cards stand
    // here, yet SolveProblems below gives a single line, the one for the answer.
    EXPECT_EQ(result.unusedCards, (Way{"Ghost", "Window"}));
    EXPECT_EQ(SolveProblems(result), (Way{"Data/LevelData/Game_1_3.txt: I_Look_Ghost: no reachable state can make "
                                          "this answer"}));
}

TEST_F(LevelSolverTest, EntersTheLockWhoseAnswerGivesTheKey) {
    const SolveResult result = Solve(4);
    ASSERT_EQ(result.goals.size(), 1u);
    // A way mixes replies with panel entries. An entry reads as the panel, what is entered and, in
    // brackets, the reply that follows from it, so the three steps here include one entry that
    // brings Safe_Opens_Now.
    EXPECT_EQ(result.goals[0].way, (Way{"I_Open_Safe", "TestLock: enter 1234 (then Safe_Opens_Now)", "I_Use_Key"}));
    EXPECT_TRUE(SolveProblems(result).empty()) << ::testing::PrintToString(SolveProblems(result));
}

TEST_F(LevelSolverTest, RunsTheEventThatSetsTheVariableALaterReplyNeeds) {
    const SolveResult result = Solve(5);
    ASSERT_EQ(result.goals.size(), 1u);
    // The lever comes before the button because the button's event depends on the variable the
    // lever sets. Door_Slides_Open is sent by that event and not formed from cards, so it stands
    // in brackets and is no step of its own.
    EXPECT_EQ(result.goals[0].way, (Way{"I_Pull_Lever", "I_Push_Button (then Door_Slides_Open)", "I_Use_Exit"}));
    EXPECT_TRUE(SolveProblems(result).empty()) << ::testing::PrintToString(SolveProblems(result));
}

TEST_F(LevelSolverTest, ReachesAStoryEndingWhoseTextIsLong) {
    const SolveResult result = Solve(9);
    ASSERT_EQ(result.goals.size(), 1u) << ::testing::PrintToString(SolveProblems(result));
    EXPECT_EQ(result.goals[0].way, (Way{"I_Use_Exit"}));
    EXPECT_TRUE(SolveProblems(result).empty()) << ::testing::PrintToString(SolveProblems(result));
}

TEST_F(LevelSolverTest, ABoundedSearchSaysItReachedItsCap) {
    SolveOptions options;
    options.maxStates = 3;
    const SolveResult result = Solve(1, options);
    EXPECT_TRUE(result.capped);
    // A row not made within three states might still be made later, so a capped search names no
    // unmade rows. The cap itself becomes the one problem line.
    EXPECT_TRUE(result.unmadeRows.empty());
    EXPECT_EQ(SolveProblems(result),
              (Way{"Data/LevelData/Game_1_1.txt: 1_1: the solver reached its cap of 3 states; nothing is proven"}));
}

// A template's loadGameExcute set wrongly either way.
struct ReplayFaultCase {
    // Names the case in the test's name and, through PrintTo, in failure messages.
    const char* name;
    int level;
    // The file and the key must match the fault exactly.
    const char* file;
    const char* key;
    // Only a part of the fault's text, since the test searches for it.
    const char* what;
};

// GoogleTest finds this overload by the type's namespace and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ReplayFaultCase& fault, std::ostream* os) { *os << fault.name; }

class ReplayFaultTest : public LevelSolverTest, public ::testing::WithParamInterface<ReplayFaultCase> {};

TEST_P(ReplayFaultTest, NamesTheTemplateAndWhatTheContinuedLevelLacks) {
    const ReplayFaultCase& fault = GetParam();
    const SolveResult result = Solve(fault.level);
    // A replay fault does not make a level unfinishable: the end is still reached in unbroken
    // play, and only continuing from a save goes wrong.
    EXPECT_TRUE(result.Finishable());
    ASSERT_EQ(result.replayFaults.size(), 1u) << ::testing::PrintToString(SolveProblems(result));
    EXPECT_EQ(result.replayFaults[0].file, fault.file);
    EXPECT_EQ(result.replayFaults[0].key, fault.key);
    EXPECT_NE(result.replayFaults[0].what.find(fault.what), std::string::npos) << result.replayFaults[0].what;
    // The problem line joins file, key and text, as in
    // "Templates/Game/Event/Series_1/6/SetPower.json: SetPower: continuing after ".
    EXPECT_TRUE(Mentions(SolveProblems(result), std::string(fault.file) + ": " + fault.key + ": continuing after "))
        << ::testing::PrintToString(SolveProblems(result));
}

// The two cases fail in opposite ways. Without the flag the lever's event is not run again on
// continuing, so Power falls from "On" to "". With the flag the button's event does run again and
// sends Door_Slides_Open a second time, which changes the save.
INSTANTIATE_TEST_SUITE_P(
    LoadGameExcute, ReplayFaultTest,
    ::testing::Values(ReplayFaultCase{"MissingOnTheLever", 6, "Templates/Game/Event/Series_1/6/SetPower.json",
                                      "SetPower", "the level variable Power is \"On\" before and \"\" after"},
                      ReplayFaultCase{"SetOnTheButton", 7, "Templates/Game/Event/Series_1/7/JudgePower.json",
                                      "JudgePower",
                                      "the save changes on continuing: Door_Slides_Open (an event sends its reply "
                                      "again)"}),
    [](const ::testing::TestParamInfo<ReplayFaultCase>& info) { return std::string(info.param.name); });

// Runs on the game's own content in place of the fixture levels, so a change to the shipped level
// 1 can break the test below.
class ShippedLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the terms are loaded, so that they come from the game's
        // content.
        tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        tw::Terms::LoadAll();
        tw::Terms::SetLanguage("English");
    }
    void TearDown() override { tw::Terms::Clear(); }
};

TEST_F(ShippedLevelTest, LevelOneEndsAfterItsFiveReplies) {
    const SolveResult result = SolveLevel(1, 1);
    // Stops the test when no end was found, since the next check reads goals[0].
    ASSERT_TRUE(result.Finishable());
    EXPECT_EQ(result.goals[0].way,
              (Way{"I_Look_Bed", "I_Look_Drawing", "I_Open_Floorboard", "I_Use_Key", "I_Open_UnlockedDoor"}));
    EXPECT_TRUE(SolveProblems(result).empty()) << ::testing::PrintToString(SolveProblems(result));
}

}  // namespace
