// The solver's report reads as docs/solver.md shows it, and --check gets
// one line per problem with the file and the key.
#include "solver/SolveReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "support/solver_fixture.h"

namespace {

// Solves fixture levels and compares the printed text. The solver reads the content set up here,
// so Report may be called only while content_ is held.
class SolveReportTest : public ::testing::Test {
protected:
    void SetUp() override { content_.emplace(); }
    void TearDown() override { content_.reset(); }
    static std::string Report(int level) {
        std::ostringstream out;
        // Printing goes to a string stream, which lets a test compare the whole report, line
        // breaks and indents included.
        PrintSolveResult(SolveLevel(1, level), out);
        return out.str();
    }
    std::optional<SolverContent> content_;
};

TEST_F(SolveReportTest, TheBurntNoteAsTheDocsShowIt) {
    // Compared in full, so a change to any wording, count or space in the report must be made here
    // and in the docs together. The six states explored and the three left and continued are
    // separate counts.
    EXPECT_EQ(Report(2),
              "level 1-2 (Data/LevelData/Game_1_2.txt)\n"
              "can be finished: end screen after 2 moves, the shortest way:\n"
              "  1. I_Read_Note\n"
              "  2. I_Use_Code\n"
              "states explored: 6\n"
              "answer rows no reachable state makes: none\n"
              "cards never part of a reachable answer: none\n"
              "dead ends: 1 state from which no end can be reached, entered by 1 way:\n"
              "  I_Burn_Note\n"
              "    then holds I, Read, Burn, Use\n"
              "replay proof: 3 states left and continued, each rebuilt\n");
}

TEST_F(SolveReportTest, AReplayFaultNamesTheTemplate) {
    const std::string report = Report(6);
    // Only the replay part is searched for. With a fault, "1 fault" takes the place of "each
    // rebuilt", and each fault gives its way, its template and the difference.
    EXPECT_NE(report.find("replay proof: 1 state left and continued, 1 fault\n"
                          "  after I_Pull_Lever (Templates/Game/Event/Series_1/6/SetPower.json: SetPower):\n"
                          "    the level variable Power is \"On\" before and \"\" after\n"),
              std::string::npos)
        << report;
}

TEST_F(SolveReportTest, CheckLinesNameTheFileAndTheKey) {
    EXPECT_EQ(CheckLevelFinishable(1, 6),
              (std::vector<std::string>{"Templates/Game/Event/Series_1/6/SetPower.json: SetPower: continuing after "
                                        "I_Pull_Lever does not rebuild the level: the level variable Power is \"On\" "
                                        "before and \"\" after"}));
    // A level without problems gives an empty list, not a line saying that all is well.
    EXPECT_TRUE(CheckLevelFinishable(1, 1).empty());
}

// A level no way finishes: its only end needs a card nothing gives.
TEST_F(SolveReportTest, AnUnfinishableLevelIsOneLine) {
    // Filled in by hand, with no solver run. The empty list of goals is what makes it
    // unfinishable. Series and level give the key 1_9, and the four states appear in the brackets.
    SolveResult result;
    result.series = 1;
    result.level = 9;
    result.answerFile = "Data/LevelData/Game_1_9.txt";
    result.states = 4;
    EXPECT_EQ(SolveProblems(result),
              (std::vector<std::string>{"Data/LevelData/Game_1_9.txt: 1_9: the level cannot be finished: no end is "
                                        "reachable from a new game (4 states)"}));
}

}  // namespace
