// The relay board on the game's template: the circuit and its lamps for all
// sixteen settings of the four switches, every flip judged as the pattern
// of the switches, one reply for a right pattern, the lamps following the
// switches while the board closes, the hint buttons that need the paper and
// the hint pages, and the solved tests of its base.
#include <gtest/gtest.h>

#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "puzzles/LogicGate.h"
#include "support/case_names.h"
#include "support/mechanisms_fixture.h"

using namespace tw;

namespace {

// Boards here are made with a single answer. The default "1100" is the one setting of the sixteen
// where both gates are true and the result lamp goes red, and it is two flips away from the
// all-off state the board opens in.
class LogicGateTest : public MechanismsFixture {
protected:
    // The game's board with one answer, its reply a key of the fixture
    // level, opened and through its first frame (the lamps lit).
    LogicGate& OpenBoard(const std::string& answer = "1100") {
        // Answers and card are set between making and opening, so the board already has them when
        // it opens.
        LogicGate& board = MakeBoard<LogicGate>("LogicGate");
        board.answers = {{answer, "I_Look_Lamp"}};
        board.completeItem = "Coin";  // not held
        Open(board);
        Seconds(0.3f);
        return board;
    }
    static Color LampColour(const Ref<Graphic>& lamp) { return lamp->color; }
    // Taps the switch's own node, so the flip goes through input and gets judged, unlike
    // SetIsOnWithoutNotify in the circuit test.
    static void Flip(LogicGate& board, size_t i) { Tap(board.siwtchs[i]->GetNode()); }
};

// The name doubles as data: the four digits after "Switches" are the setting, and the three flags
// are the expected gate outputs for it.
struct CircuitCase {
    const char* name;  // the switches, 0 to 3
    bool out1, out2, result;
};

// WithParamInterface rather than TestWithParam, because the fixture already brings in the gtest
// base class and a second one would make it ambiguous.
class LogicGateCircuitTest : public LogicGateTest, public ::testing::WithParamInterface<CircuitCase> {};

TEST_P(LogicGateCircuitTest, TheLampsShowTheInputsBothGatesAndTheirNand) {
    // "none" can't equal a pattern of four 0s and 1s, so no setting counts as the right one and
    // every case runs on an open board.
    LogicGate& board = OpenBoard("none");
    // Cuts the eight letters of "Switches" off the case name: "Switches0110" leaves "0110".
    const std::string pattern = std::string(GetParam().name).substr(std::string("Switches").size());
    // Set silently so that half-set patterns aren't judged on the way; the one CheckAnswer below
    // then reads all four switches together.
    for (size_t i = 0; i < LogicGate::kInputs; ++i) board.siwtchs[i]->SetIsOnWithoutNotify(pattern[i] == '1');
    board.CheckAnswer();
    EXPECT_EQ(board.SwitchPattern(), pattern);
    const Color green = board.greenColor, red = board.redColor;
    for (size_t i = 0; i < LogicGate::kInputs; ++i) {
        EXPECT_EQ(board.inputs[i], pattern[i] == '1') << i;
        EXPECT_EQ(LampColour(board.inputImages[i]), pattern[i] == '1' ? green : red) << i;
    }
    // For 1100, out1 is 1 AND 1 = true, out2 is NOT (0 OR 0) = true, and their NAND is false. In
    // the other fifteen settings at least one gate is false, so the result is true.
    EXPECT_EQ(board.out1, GetParam().out1);
    EXPECT_EQ(board.out2, GetParam().out2);
    EXPECT_EQ(board.result, GetParam().result);
    EXPECT_EQ(LampColour(board.out1Images[0]), GetParam().out1 ? green : red);
    EXPECT_EQ(LampColour(board.out2Images[0]), GetParam().out2 ? green : red);
    EXPECT_EQ(LampColour(board.resultImage[0]), GetParam().result ? green : red);
}

// out1 = 0 AND 1; out2 = NOT (2 OR 3); result = NOT out1 OR NOT out2.
INSTANTIATE_TEST_SUITE_P(AllSixteen, LogicGateCircuitTest,
                         ::testing::Values(CircuitCase{"Switches0000", false, true, true},
                                           CircuitCase{"Switches0001", false, false, true},
                                           CircuitCase{"Switches0010", false, false, true},
                                           CircuitCase{"Switches0011", false, false, true},
                                           CircuitCase{"Switches0100", false, true, true},
                                           CircuitCase{"Switches0101", false, false, true},
                                           CircuitCase{"Switches0110", false, false, true},
                                           CircuitCase{"Switches0111", false, false, true},
                                           CircuitCase{"Switches1000", false, true, true},
                                           CircuitCase{"Switches1001", false, false, true},
                                           CircuitCase{"Switches1010", false, false, true},
                                           CircuitCase{"Switches1011", false, false, true},
                                           CircuitCase{"Switches1100", true, true, false},
                                           CircuitCase{"Switches1101", true, false, true},
                                           CircuitCase{"Switches1110", true, false, true},
                                           CircuitCase{"Switches1111", true, false, true}),
                         testsupport::CaseName{});

// With all switches off out1 is false and out2 true, so the result is true: two green lamps and
// one red before anything is touched.
TEST_F(LogicGateTest, TheGamesBoardOpensOnAllSwitchesOffWithItsLampsLit) {
    LogicGate& board = OpenBoard();
    ASSERT_EQ(board.siwtchs.size(), 4u);
    EXPECT_EQ(board.SwitchPattern(), "0000");
    EXPECT_EQ(LampColour(board.resultImage[0]), board.greenColor);
    EXPECT_EQ(LampColour(board.out2Images[0]), board.greenColor);
    EXPECT_EQ(LampColour(board.out1Images[0]), board.redColor);
    EXPECT_EQ(board.greenColor, Color::FromBytes(96, 250, 104));
    EXPECT_EQ(board.redColor, Color::FromBytes(245, 94, 94));
}

TEST_F(LogicGateTest, EveryFlipIsJudgedAndTheRightPatternRepliesOnce) {
    LogicGate& board = OpenBoard();
    // The Ref turns false once the board is destroyed; the plain reference must not be used after
    // that.
    Ref<LogicGate> alive = &board;
    LogCapture log;
    Flip(board, 0);
    EXPECT_EQ(board.nowAnswer, "1000");
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案"), 0);
    Flip(board, 1);
    EXPECT_EQ(board.nowAnswer, "1100");
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案 : I_Look_Lamp"), 1);
    EXPECT_EQ(board.GetNode().GetComponent<LockPanel>()->feedback->text, "Behind the wall, a relay clicks shut.");
    UntilSettled();
    EXPECT_FALSE(alive);
    // One key after one comma: the reply was saved a single time.
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

// 0000 and 1000 both give out1 false, out2 true and result true, so only a comparison of the
// switches can tell them apart. The board opens at its answer, hence one flip away from it and one
// back.
TEST_F(LogicGateTest, TheAnswerIsThePatternNotTheLamp) {
    LogicGate& board = OpenBoard("0000");  // the top lamp is lit at 0000 and at 1000 alike
    LogCapture log;
    Flip(board, 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    Flip(board, 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
}

TEST_F(LogicGateTest, WhileItClosesTheLampsFollowTheSwitchesButNothingMoreIsJudged) {
    LogicGate& board = OpenBoard();
    Flip(board, 0);
    Flip(board, 1);
    // Capturing starts after the two flips that solved the board, so their own wrong and right
    // lines don't count below.
    LogCapture log;
    Flip(board, 2);
    EXPECT_EQ(LampColour(board.inputImages[2]), board.greenColor);
    // The third flip makes 1110: out2 falls to false and the result goes from red to green, which
    // shows the whole circuit is worked out again, not just the input lamp.
    EXPECT_EQ(LampColour(board.resultImage[0]), board.greenColor);
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 0);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

// paper is the value stored under "Paper". Only the exact "Get" brings the hints; "get" differs in
// case and counts as not having it.
struct PaperCase {
    const char* name;
    const char* paper;
    bool hints;
};

class LogicGatePaperTest : public LogicGateTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(LogicGatePaperTest, TheHintButtonsShowOnlyWithThePaper) {
    Hub().SetEventData("Paper", GetParam().paper);
    LogicGate& board = OpenBoard();
    EXPECT_EQ(board.tipBttons->ActiveSelf(), GetParam().hints);
    for (const Ref<Node>& page : board.tipPages) EXPECT_FALSE(page->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, LogicGatePaperTest,
                         ::testing::Values(PaperCase{"PaperHeld", "Get", true}, PaperCase{"NoPaper", "", false},
                                           PaperCase{"PaperOtherwise", "get", false}),
                         testsupport::CaseName{});

// The button Page1 opens tipPages[0] and TipPage2 is tipPages[1]: the node names count from 1, the
// index from 0.
TEST_F(LogicGateTest, OpeningAHintPageClosesTheOtherAndPuttingItAwayClosesBoth) {
    Hub().SetEventData("Paper", "Get");
    LogicGate& board = OpenBoard();
    Tap(Part(board, "TipButtons/Page1"));
    EXPECT_TRUE(board.tipPages[0]->ActiveSelf());
    board.OnOpenTipPage(1);
    EXPECT_FALSE(board.tipPages[0]->ActiveSelf());
    EXPECT_TRUE(board.tipPages[1]->ActiveSelf());
    Tap(Part(board, "TipPage2/PutAway"));
    EXPECT_FALSE(board.tipPages[1]->ActiveSelf());
    board.OnOpenTipPage(7);  // no such page: all stay closed
    EXPECT_FALSE(board.tipPages[0]->ActiveSelf());
}

// Doesn't use OpenBoard, because the variable has to be set after the board is made, which
// supplies the key and value, and before it opens.
TEST_F(LogicGateTest, ItsVariableMarksItSolved) {
    LogicGate& board = MakeBoard<LogicGate>("LogicGate");
    // The card isn't held, so the variable alone has to end the board.
    board.completeItem = "Coin";
    Hub().SetEventData(board.completeData.dataKey, board.completeData.dataValue);
    Ref<LogicGate> alive = &board;
    LogCapture log;
    Open(board);
    // Checked straight after Open with no frames run: a solved board goes at once.
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "呼叫? Set"), 1);
}

}  // namespace
