// The press-order grid, played on the game's nine keys: the right order
// replies as soon as it has been pressed, an order that departs from it
// goes on to nine characters and fails, the keys going out a second later;
// a lit key ignores presses; the card it gives keeps it shut; a solved or
// closing grid takes no further input; the replay flag.
#include <gtest/gtest.h>

#include "events/JiugonggePassword_ItemBase.h"
#include "events/JiugonggePuzzle_Press.h"
#include "events/LockPanel.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "support/lamps_and_keys_fixture.h"

using namespace tw;

namespace {

class PressGridTest : public LampsAndKeysFixture {
protected:
    // The nine keys of the template, their reply a key of the fixture level.
    JiugonggePuzzle_Press& MakeKeys() {
        JiugonggePuzzle_Press& keys = MakeLock<JiugonggePuzzle_Press>("JiugonggePress");
        keys.completeItem = "Coin";  // not held at the start
        keys.completeReplyTheAnswer = "I_Look_Lamp";
        return keys;
    }
    JiugonggePuzzle_Press& OpenKeys() {
        JiugonggePuzzle_Press& keys = MakeKeys();
        Open(keys);
        Seconds(0.3f);
        return keys;
    }
    static void Press(JiugonggePuzzle_Press& keys, const std::string& order) {
        for (char key : order) Tap(Part(keys, std::string("Device/Grid/Key") + key));
    }
    static std::string Lit(const JiugonggePuzzle_Press& keys) {
        std::string lit;
        for (bool on : keys.itemActive) lit += on ? '1' : '0';
        return lit;
    }
};

TEST_F(PressGridTest, TheRightOrderRepliesAsSoonAsItsLastKeyIsPressed) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    ASSERT_EQ(keys.answer, "1573");
    Ref<JiugonggePuzzle_Press> alive = &keys;
    LogCapture log;
    Press(keys, "157");
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 0);
    EXPECT_EQ(Lit(keys), "010001010");
    Press(keys, "3");
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    EXPECT_FALSE(keys.TakesInput());
    EXPECT_TRUE(keys.uTweenScales[1]->Enabled());  // it closes at once
    Seconds(0.6f);
    ASSERT_TRUE(alive);  // half a second, then the closing tween's time
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案"), 0);
    Seconds(0.2f);
    EXPECT_FALSE(alive);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PressGridTest, AnOrderThatDepartsGoesOnToNineKeysThenFailsAndTheKeysGoOutASecondLater) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    LogCapture log;
    Press(keys, "15");
    Press(keys, "3");  // departs from 1573
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 0);
    Press(keys, "024678");
    EXPECT_EQ(keys.nowAnswer, "153024678");
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(keys.GetNode().GetComponent<LockPanel>()->feedback->text, "The keys click back, one by one.");
    Seconds(0.9f);
    EXPECT_EQ(Lit(keys), "111111111");
    Seconds(0.2f);
    EXPECT_EQ(Lit(keys), "000000000");
    EXPECT_EQ(keys.nowAnswer, "");
    Press(keys, "1573");  // open for the right order
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PressGridTest, PressingALitKeyChangesNothing) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    Press(keys, "11");
    EXPECT_EQ(keys.nowAnswer, "1");
    EXPECT_EQ(Lit(keys), "010000000");
}

TEST_F(PressGridTest, ALitKeyIsGreenAndAnUnlitOneWhite) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    keys.OnItemClick(4);
    for (size_t n = 0; n < 9; ++n) EXPECT_EQ(keys.itemImages[n]->color, n == 4 ? kJiugonggeOn : kJiugonggeWhite);
}

TEST_F(PressGridTest, TheResetButtonPutsEveryKeyOut) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    Press(keys, "15");
    Tap(Part(keys, "StartOver"));
    EXPECT_EQ(keys.nowAnswer, "");
    EXPECT_EQ(Lit(keys), "000000000");
    Press(keys, "1573");  // the right order from the start again
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PressGridTest, AKeyNumberBeyondItsFacesIsReportedAndIgnored) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    LogCapture log;
    keys.OnItemClick(9);
    keys.OnItemClick(-1);
    EXPECT_EQ(log.Count(LogLevel::Error, "the panel has 9 keys (itemImages); the press is ignored"), 2);
    EXPECT_EQ(keys.nowAnswer, "");
}

TEST_F(PressGridTest, TheCardItGivesKeepsItShut) {
    JiugonggePuzzle_Press& keys = MakeKeys();
    keys.completeItem = "Door";  // held
    ExpectAlreadyOpen(keys);
}

TEST_F(PressGridTest, ASolvedGridTakesNoFurtherInputAndRepliesOnce) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    Ref<JiugonggePuzzle_Press> alive = &keys;
    Press(keys, "1573");
    Press(keys, "0");
    keys.OnReset();
    keys.OnClose();  // cannot lose the solution
    EXPECT_EQ(keys.nowAnswer, "1573");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(PressGridTest, TheCloseButtonRemovesItAfterItsTweenWithoutReply) {
    JiugonggePuzzle_Press& keys = OpenKeys();
    Press(keys, "157");
    Tap(Part(keys, "Face/CloseButton"));
    keys.OnItemClick(3);  // the last key, while it closes
    ExpectClosesWithoutReply(keys);
}

class PressGridReplayTest : public PressGridTest, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(PressGridReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    if (JiugonggePuzzle_Press* open = OpenInReplay(MakeKeys(), GetParam())) {
        EXPECT_TRUE(open->uTweenScales[0]->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PressGridReplayTest, LockReplayCases(), LockReplayCaseName);

}  // namespace
