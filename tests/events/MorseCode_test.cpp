// The Morse key panel, played on the game's telegraph key: what the tape
// shows, matching on the last signals keyed, the reset, an empty answer,
// the card it gives, a solved or closing panel taking no further input,
// and the replay flag.
#include <gtest/gtest.h>

#include "events/LockPanel.h"
#include "events/MorseCode.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "support/lamps_and_keys_fixture.h"

using namespace tw;

namespace {

// Tests the Morse lock at two levels: the static functions that turn keyed signals into tape text
// and compare them with the answer, and the open panel driven through its key handlers. The panel
// adds each signal to nowAnswer, redraws the tape from it and checks the answer after each key and
// after a reset. A match makes it solved: it takes no more input and sends its reply about a
// second later.
struct ShownCase {
    const char* name;
    // keyed is the plain record, with ● for a dot, — for a dash and ↵ for Enter; shown is the
    // spaced text on the tape.
    std::string keyed, shown;
};
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class MorseDisplayTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(MorseDisplayTest, TheTapeShowsEachSignalItsOwnWay) {
    EXPECT_EQ(MorseCode::DisplayText(GetParam().keyed), GetParam().shown);
}

// A dot or dash gets a space after it and Enter becomes a bare newline, so "●↵—↵" gives "● \n—
// \n". The é takes two bytes in UTF-8 and must be dropped whole, with no stray byte left on the
// tape.
INSTANTIATE_TEST_SUITE_P(Cases, MorseDisplayTest,
                         ::testing::Values(ShownCase{"Nothing", "", ""},
                                           ShownCase{"DotsAndDashes", "●—●", "● — ● "},
                                           ShownCase{"EnterBreaksTheLine", "●↵—↵", "● \n— \n"},
                                           ShownCase{"OtherCharactersAreLeftOut", "●x—é", "● — "}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MatchCase {
    const char* name;
    std::string keyed, answer;
    bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MorseMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MorseMatchTest, TheLastSignalsKeyedAreCompared) {
    EXPECT_EQ(MorseCode::EndsWithAnswer(GetParam().keyed, GetParam().answer), GetParam().matches);
}

// Only the tail of the record counts: "—●●—●" matches "●●—●" once its first signal is ignored.
// Enter is a signal like the others, so "●●●↵" ends in "●●↵" and fails against "●●●". In UTF-8 ●
// is E2 97 8F, whose last two bytes are the answer of the final case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MorseMatchTest,
    ::testing::Values(MatchCase{"Exactly", "●●—●", "●●—●", true}, MatchCase{"AfterAStraySignal", "—●●—●", "●●—●", true},
                      MatchCase{"Shorter", "●—●", "●●—●", false}, MatchCase{"LastSignalDiffers", "●●——", "●●—●", false},
                      MatchCase{"FirstSignalDiffers", "—●—●", "●●—●", false},
                      MatchCase{"EnterCounts", "●●●↵", "●●●", false},
                      MatchCase{"EmptyAnswerAlways", "●", "", true}, MatchCase{"EmptyAnswerAfterReset", "", "", true},
                      // "●" ends in the same bytes as no signal; only whole signals count
                      MatchCase{"PartOfASignal", "●", "\x97\x8F", false}),
    [](const auto& info) { return std::string(info.param.name); });

class MorseCodeTest : public LampsAndKeysFixture {
protected:
    // The telegraph key's panel, its reply a key of the fixture level.
    MorseCode& MakeKey() {
        MorseCode& key = MakeLock<MorseCode>("MorseCode");
        // A lock whose completeItem is already held does not open, so this must be a card the
        // player lacks.
        key.completeItem = "Coin";  // not held at the start
        key.completeReplyTheAnswer = "I_Look_Lamp";
        return key;
    }
    MorseCode& OpenKey(const std::string& answer = "●●—●") {
        MorseCode& key = MakeKey();
        key.answer = answer;
        Open(key);
        Seconds(0.3f);
        return key;
    }
    static std::string Tape(MorseCode& key) { return key.middleText->text; }
};

TEST_F(MorseCodeTest, TheGamesKeyWaitsForSOS) {
    MorseCode& key = MakeKey();
    // The Enters between the letters belong to the answer: eleven signals have to be keyed, not
    // nine.
    EXPECT_EQ(key.answer, "●●●↵———↵●●●");
    EXPECT_EQ(key.middleText.Get(), Part(key, "Device/Tape/Window/Text").GetComponent<Label>());
}

TEST_F(MorseCodeTest, OneOtherSignalAndThenTheFourOfTheAnswerOpenItAtTheFifthKey) {
    MorseCode& key = OpenKey();
    Ref<MorseCode> alive = &key;
    LogCapture log;
    // After four keys the record is "—●●—", as long as the answer but different, so four checks
    // fail. The fifth key makes the last four signals "●●—●".
    key.OnLong();
    key.OnShort();
    key.OnShort();
    key.OnLong();
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 4);
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 0);
    key.OnShort();
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    EXPECT_EQ(Tape(key), "— ● ● — ● ");
    LockPanel& frame = *key.GetNode().GetComponent<LockPanel>();
    EXPECT_EQ(frame.feedback->text, "Something taps back through the wall.");
    // The reply is logged only when the wait after the match is over: not yet at 0.9 s, but by
    // 1.05 s, when the panel is gone too.
    Seconds(0.9f);
    ASSERT_TRUE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案"), 0);
    Seconds(0.15f);  // a second after the match, without a closing tween
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "回覆答案 : I_Look_Lamp"), 1);
    UntilSettled();
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(MorseCodeTest, FewerSignalsThanTheAnswerLogAWrongCheckAfterEachKeyAndNothingElse) {
    MorseCode& key = OpenKey();
    LogCapture log;
    key.OnShort();
    key.OnShort();
    key.OnEnter();
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 3);
    // The total shows that nothing was logged besides the three failed checks.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(key.nowAnswer, "●●↵");
    EXPECT_EQ(Tape(key), "● ● \n");
    // The opening hint is still there: a failed check does not touch the feedback line, as too few
    // signals are no mistake yet.
    EXPECT_EQ(key.GetNode().GetComponent<LockPanel>()->feedback->text, "Tap the key for a dot, hold it for a dash.");
    EXPECT_TRUE(key.TakesInput());
}

TEST_F(MorseCodeTest, TheResetClearsTheTapeAndItsCheckFails) {
    MorseCode& key = OpenKey();
    key.OnShort();
    key.OnLong();
    // Started after the two keys, so that their failed checks are left out and only the one made
    // by the reset is counted.
    LogCapture log;
    Tap(Part(key, "Clear"));
    EXPECT_EQ(key.nowAnswer, "");
    EXPECT_EQ(Tape(key), "");
    EXPECT_EQ(log.Count(LogLevel::Info, "錯誤"), 1);
}

TEST_F(MorseCodeTest, AnEmptyAnswerIsMatchedByTheResetAndRepliesOnce) {
    MorseCode& key = OpenKey("");
    Ref<MorseCode> alive = &key;
    LogCapture log;
    // The reset empties the record and then checks it; an empty record ends with an empty answer,
    // so this alone solves the panel.
    key.OnReset();
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    key.OnShort();  // matched as well, but the panel is solved
    key.OnReset();
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(LogLevel::Info, "正確"), 1);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(MorseCodeTest, ASolvedPanelTakesNoFurtherInputAndCannotBeClosedWithoutItsReply) {
    MorseCode& key = OpenKey("●●");
    Ref<MorseCode> alive = &key;
    key.OnShort();
    key.OnShort();
    EXPECT_FALSE(key.TakesInput());
    key.OnShort();  // "●●●" ends with the answer again
    // The reply is still waiting at this point, and closing now would lose it.
    Tap(Part(key, "Face/CloseButton"));
    // The third dot was not recorded, so input is refused before the record changes and not just
    // at the check.
    EXPECT_EQ(key.nowAnswer, "●●");
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Look_Lamp");
}

TEST_F(MorseCodeTest, TheCloseButtonRemovesItAfterItsTweenWithoutReply) {
    MorseCode& key = OpenKey("●");
    Tap(Part(key, "Face/CloseButton"));
    // A closing panel refuses even the right signal; otherwise a reply would follow a close the
    // player asked for.
    key.OnShort();  // the answer, while it closes
    ExpectClosesWithoutReply(key);
}

TEST_F(MorseCodeTest, TheCardItGivesKeepsItShut) {
    MorseCode& key = MakeKey();
    key.completeItem = "Door";  // held
    ExpectAlreadyOpen(key);
}

class MorseReplayTest : public MorseCodeTest, public ::testing::WithParamInterface<LockReplayCase> {};

TEST_P(MorseReplayTest, OpensInAReplayOnlyWithLoadGameExcute) {
    // The result is null in the case where the panel stays shut, so the tween is checked only on
    // an open one.
    if (MorseCode* open = OpenInReplay(MakeKey(), GetParam())) {
        EXPECT_TRUE(open->uTweenScales[0]->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MorseReplayTest, LockReplayCases(), LockReplayCaseName);

}  // namespace
