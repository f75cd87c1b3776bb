// The switch grid, played on both of the game's grids (the switchboard of
// words and the touch device of plain lamps): the right switches confirmed
// reply after the correct flash and the closing, any other pattern turns
// every switch off and the grid stays open, a solved or closing grid takes
// no further input, and the replay flag.
#include <gtest/gtest.h>

#include "events/JiugonggePassword.h"
#include "events/JiugonggePassword_Item.h"
#include "events/JiugonggePassword_NoCardItem.h"
#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/outline.h"
#include "support/lamps_and_keys_fixture.h"

using namespace tw;

namespace {

// A grid template and the pattern that solves it. Character i stands for cell i, with 1 for on and
// 0 for off.
struct GridCase {
    const char* name;
    const char* templateName;
    std::string right;  // the template's password
};
// GoogleTest finds this overload through the namespace of GridCase and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// The words are solved by cells 0, 4 and 8, the lamps by cells 1, 3, 4, 5 and 7.
const GridCase kWords{"Words", "JiugonggePassword", "100010001"};
const GridCase kLamps{"Lamps", "JiugonggeLamps", "010111010"};

class SwitchGridFixture : public LampsAndKeysFixture {
protected:
    // The grid of the template, opened, its reply a key of the fixture level.
    JiugonggePassword& OpenGrid(const GridCase& grid) {
        JiugonggePassword& lock = MakeLock<JiugonggePassword>(grid.templateName);
        // The reply is replaced before the grid opens, so that it names a key the fixture level
        // can answer.
        lock.resplay = "I_Look_Lamp";
        Open(lock);
        Seconds(0.3f);
        return lock;
    }
    // Taps the cells whose places in `pattern` hold "1".
    static void SwitchOn(JiugonggePassword& grid, const std::string& pattern) {
        // A tap toggles a cell, so the grid shows `pattern` afterwards only if every cell was off
        // before.
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == '1') Tap(Part(grid, "Device/Grid/Cell" + std::to_string(i)));
    }
    static void Confirm(JiugonggePassword& grid) { Tap(Part(grid, "Confirm")); }
    static std::string Pattern(JiugonggePassword& grid) {
        std::string pattern;
        // The words are joined in the order of items, which makes the result directly comparable
        // with password and nowPassword.
        for (const Ref<JiugonggePassword_ItemBase>& item : grid.items) pattern += item->GetNowWord();
        return pattern;
    }
};

class SwitchGridTest : public SwitchGridFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(SwitchGridTest, OpensWithOneSwitchedOffCellPerEntryInCellOrder) {
    JiugonggePassword& grid = OpenGrid(GetParam());
    // The loop below indexes nine items, so a wrong size has to stop the test here.
    ASSERT_EQ(grid.items.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(grid.items[i]->GetNode().Name(), "Cell" + std::to_string(i));
    EXPECT_EQ(Pattern(grid), "000000000");
    EXPECT_EQ(grid.password, GetParam().right);
}

TEST_P(SwitchGridTest, TheRightSwitchesConfirmedReplyAfterTheCorrectFlashAndTheClosing) {
    JiugonggePassword& grid = OpenGrid(GetParam());
    Ref<JiugonggePassword> alive = &grid;
    SwitchOn(grid, GetParam().right);
    EXPECT_EQ(Pattern(grid), GetParam().right);
    LogCapture log;
    Confirm(grid);
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：正確"), 1);
    // nowPassword keeps the confirmed entry although the cells are off again by now, so what was
    // entered must be read from it and not from the cells.
    EXPECT_EQ(grid.nowPassword, GetParam().right);
    EXPECT_EQ(Pattern(grid), "000000000");  // every switch off with its correct flash
    EXPECT_EQ(grid.GetNode().GetComponent<LockPanel>()->faceRim->effectColor,
              grid.GetNode().GetComponent<LockPanel>()->solvedColor);
    // The two waits add up to 1.6 s. At 1.25 s the grid must still stand without a reply; by 1.6 s
    // the flash and the closing are over, the grid is gone and the reply has been logged.
    Seconds(1.25f);
    ASSERT_TRUE(alive);  // the flash still shows
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案"), 0);
    Seconds(0.35f);  // the closing tween's 0.2 s, then the reply
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案 : I_Look_Lamp"), 1);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_P(SwitchGridTest, AnyOtherPatternTurnsEverySwitchOffAndTheGridStaysOpen) {
    const std::string right = GetParam().right;
    std::string oneMissing = right, oneMore = right;
    // find gives the first match, so the words' 100010001 becomes 000010001 here and 110010001 on
    // the next line. The right pattern must hold both a 1 and a 0 for this to index a real
    // character.
    oneMissing[right.find('1')] = '0';
    oneMore[right.find('0')] = '1';
    JiugonggePassword& grid = OpenGrid(GetParam());
    for (const std::string& wrong : {std::string("000000000"), oneMissing, oneMore, std::string("111111111")}) {
        SCOPED_TRACE(wrong);
        SwitchOn(grid, wrong);
        // A new capture in each round keeps the count at one for this confirm, without the earlier
        // rounds' lines.
        LogCapture log;
        Confirm(grid);
        EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：錯誤"), 1);
        EXPECT_EQ(grid.nowPassword, wrong);
        // The next round depends on this too: a cell left on would be switched off by the next tap
        // on it.
        EXPECT_EQ(Pattern(grid), "000000000");
        Seconds(1.1f);
        EXPECT_TRUE(grid.TakesInput());
    }
    SwitchOn(grid, right);  // still open for the right one
    Confirm(grid);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_P(SwitchGridTest, TappingACellTwiceTurnsItOffAgain) {
    JiugonggePassword& grid = OpenGrid(GetParam());
    Node& cell = Part(grid, "Device/Grid/Cell4");
    Tap(cell);
    EXPECT_EQ(Pattern(grid), "000010000");
    Tap(cell);
    EXPECT_EQ(Pattern(grid), "000000000");
}

INSTANTIATE_TEST_SUITE_P(Grids, SwitchGridTest, ::testing::Values(kWords, kLamps),
                         [](const auto& info) { return std::string(info.param.name); });

class SwitchGridRulesTest : public SwitchGridFixture {};

TEST_F(SwitchGridRulesTest, AConfirmWithNoSwitchOnComparesNineZeros) {
    JiugonggePassword& grid = MakeLock<JiugonggePassword>("JiugonggeLamps");
    // Each cell that is off adds a 0 to the entry, so an untouched grid gives nine characters and
    // not an empty string. With this password it is solved without a tap.
    grid.password = "000000000";
    grid.resplay = "I_Look_Lamp";
    Open(grid);
    LogCapture log;
    Confirm(grid);
    EXPECT_EQ(log.Count(LogLevel::Info, "密碼回答：正確"), 1);
}

TEST_F(SwitchGridRulesTest, ASolvedGridTakesNoFurtherInputAndRepliesOnce) {
    JiugonggePassword& grid = MakeLock<JiugonggePassword>("JiugonggePassword");
    grid.password = "000000000";
    grid.resplay = "I_Look_Lamp";
    Ref<JiugonggePassword> alive = &grid;
    Open(grid);
    Confirm(grid);
    EXPECT_FALSE(grid.TakesInput());
    // The cells still read as the password, so a second confirm would match again. Only the
    // refusal of input keeps the grid from being solved twice.
    Confirm(grid);  // the same pattern again while the flash shows
    Tap(Part(grid, "Device/Grid/Cell2"));
    EXPECT_EQ(Pattern(grid), "000000000");
    Tap(Part(grid, "Face/CloseButton"));  // the close button cannot lose the solution
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(SwitchGridRulesTest, TheCloseButtonRemovesTheGridAfterItsTweenWithoutReply) {
    JiugonggePassword& grid = OpenGrid(kWords);
    // The solution is set before closing, so the confirm below would reply if a closing grid still
    // took input.
    SwitchOn(grid, kWords.right);
    Tap(Part(grid, "Face/CloseButton"));
    Confirm(grid);  // the right pattern, while it closes
    ExpectClosesWithoutReply(grid);
}

TEST_F(SwitchGridRulesTest, AWrongConfirmShakesTheDeviceAndShowsItsLineInRed) {
    JiugonggePassword& grid = OpenGrid(kWords);
    LockPanel& frame = *grid.GetNode().GetComponent<LockPanel>();
    // The resting place has to be read before the confirm, since the shake moves the device away
    // from it.
    const float rest = frame.device->rect.anchoredPosition.x;
    Confirm(grid);
    Frames(3);
    EXPECT_NE(frame.device->rect.anchoredPosition.x, rest);
    EXPECT_EQ(frame.feedback->text, "The lamps flicker and go dark.");
    EXPECT_EQ(frame.feedback->color, frame.wrongColor);
}

TEST_F(SwitchGridRulesTest, AWordCellShowsItsTermGreenWhenOnAndWhiteWhenOff) {
    JiugonggePassword& grid = OpenGrid(kWords);
    // The cast to a reference throws if the template made another kind of cell, which fails the
    // test instead of giving a null pointer.
    auto& cell = dynamic_cast<JiugonggePassword_Item&>(*grid.items[1]);
    EXPECT_EQ(cell.text->text, "Chapel");
    EXPECT_EQ(cell.text->color, kJiugonggeWhite);
    cell.OnClick();
    EXPECT_EQ(cell.text->color, kJiugonggeOn);
    EXPECT_EQ(cell.GetNowWord(), "1");
}

TEST_F(SwitchGridRulesTest, AWordSwitchedOnDuringTheErrorFlashStaysGreenWhenTheFlashEnds) {
    JiugonggePassword& grid = OpenGrid(kWords);
    auto& cell = dynamic_cast<JiugonggePassword_Item&>(*grid.items[0]);
    Confirm(grid);  // wrong: the error flash starts
    Seconds(0.2f);
    // This proves that the flash is running when the cell is clicked; otherwise the final check
    // would say nothing about the two meeting.
    EXPECT_NE(cell.text->color, kJiugonggeWhite);
    cell.OnClick();
    // The wait outlasts the flash, whose end must not paint the word white over the colour of its
    // switched-on state.
    Seconds(1);
    EXPECT_EQ(cell.text->color, kJiugonggeOn);
}

TEST_F(SwitchGridRulesTest, ALampCellIsGreenWhenOnAndClearWhenOff) {
    JiugonggePassword& grid = OpenGrid(kLamps);
    auto& cell = dynamic_cast<JiugonggePassword_NoCardItem&>(*grid.items[0]);
    EXPECT_EQ(cell.image->color, kJiugonggeClear);
    cell.OnClick();
    EXPECT_EQ(cell.image->color, kJiugonggeOn);
    cell.Reset();
    EXPECT_EQ(cell.image->color, kJiugonggeClear);
}

TEST_F(SwitchGridRulesTest, ALampsErrorFadeRunsFromRedToBlackThenClears) {
    JiugonggePassword& grid = OpenGrid(kLamps);
    auto& cell = dynamic_cast<JiugonggePassword_NoCardItem&>(*grid.items[0]);
    cell.ErrorEff();
    Frames(2);
    EXPECT_GT(cell.image->color.r, 0.95f);
    EXPECT_EQ(cell.image->color.a, 1);
    // Half a second in, red is expected between 0.4 and 0.55, about half of its start. At about
    // 1.1 s the fade is over and the lamp is clear, not black.
    Seconds(0.5f);
    EXPECT_LT(cell.image->color.r, 0.55f);
    EXPECT_GT(cell.image->color.r, 0.4f);
    Seconds(0.6f);
    EXPECT_EQ(cell.image->color, kJiugonggeClear);
}

TEST_F(SwitchGridRulesTest, ALampsErrorFadeRestartedBeforeItEndedFadesOnceFromFullRed) {
    JiugonggePassword& grid = OpenGrid(kLamps);
    auto& cell = dynamic_cast<JiugonggePassword_NoCardItem&>(*grid.items[0]);
    cell.ErrorEff();
    // The restart comes at 0.6 s. After another 0.6 s the first fade would have ended, but the
    // second is only a little past its middle, with red still above 0.3. A further 0.5 s takes the
    // second past its end.
    Seconds(0.6f);
    cell.ErrorEff();
    Frames(2);
    EXPECT_GT(cell.image->color.r, 0.95f);
    Seconds(0.6f);  // the first fade would have cleared the lamp by now
    EXPECT_GT(cell.image->color.r, 0.3f);
    EXPECT_EQ(cell.image->color.a, 1);
    Seconds(0.5f);
    EXPECT_EQ(cell.image->color, kJiugonggeClear);
}

TEST_F(SwitchGridRulesTest, ALampSwitchedOnDuringItsErrorFadeStaysGreen) {
    JiugonggePassword& grid = OpenGrid(kLamps);
    auto& cell = dynamic_cast<JiugonggePassword_NoCardItem&>(*grid.items[3]);
    // Nothing is switched on, so this confirm is wrong and starts the error fade on the lamps.
    Confirm(grid);
    Seconds(0.3f);
    cell.OnClick();
    // By now the fade's time has run out, and its clearing step must not wipe the green of a lamp
    // switched on meanwhile.
    Seconds(1);
    EXPECT_EQ(cell.image->color, kJiugonggeOn);
}

TEST_F(SwitchGridRulesTest, ACellTemplateWithoutACellIsReportedAndTheGridStillOpens) {
    JiugonggePassword& grid = MakeLock<JiugonggePassword>("JiugonggePassword");
    // This template exists but carries no cell, so the case tests a cell that cannot be used, not
    // a path that cannot be loaded.
    grid.itemPref = "Templates/Game/Event/Public/LockPanel";
    Ref<JiugonggePassword> alive = &grid;
    LogCapture log;
    Open(grid);
    EXPECT_EQ(log.Count(LogLevel::Error, "makes no grid cell; the grid has 0 of its 9 cells"), 1);
    EXPECT_TRUE(grid.items.empty());
    // With items empty the confirm has no cell to read, and the grid must survive it.
    Confirm(grid);
    EXPECT_TRUE(alive);
}

class SwitchGridReplayTest : public SwitchGridFixture, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(SwitchGridReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    // OpenInReplay returns null for a case in which the grid does not stay open, so the cells are
    // counted only where there is a grid to look at.
    if (JiugonggePassword* open = OpenInReplay(MakeLock<JiugonggePassword>("JiugonggePassword"), GetParam())) {
        EXPECT_EQ(open->items.size(), 9u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchGridReplayTest, LockReplayCases(), LockReplayCaseName);

}  // namespace
