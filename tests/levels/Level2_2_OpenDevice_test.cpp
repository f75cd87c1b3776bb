// The keypad of the corridor's lockbox, as the game ships it, played with
// its keys: an entry is judged only when every slot is filled, a wrong one
// is cleared after its pause (keys pressed meanwhile are ignored), the
// right one opens the box once, and the clear key.
#include <gtest/gtest.h>

#include <string>

#include "events/LockPanel.h"
#include "levels/Level2_2_OpenDevice.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "support/game_levels_fixture.h"

namespace {

constexpr const char* kKeypad = "Templates/Game/Event/Series_1/2/LockboxKeypad";

class KeypadTest : public GameLevelsFixture {
protected:
    void SetUp() override {
        GameLevelsFixture::SetUp();
        ASSERT_TRUE(StartGameLevel(1, 2));
        keypad_ = OpenPanel<Level2_2_OpenDevice>(kKeypad);
        ASSERT_NE(keypad_, nullptr);
        Seconds(0.3f);
    }

    Level2_2_OpenDevice& Keypad() { return *keypad_; }
    const LockPanel& Frame() { return *keypad_->GetNode().GetComponent<LockPanel>(); }
    // Taps the keys of `keys`, one a character ("C" is the clear key).
    void Press(const std::string& keys) {
        for (char key : keys)
            Tap(*Keypad().GetNode().Find(key == 'C' ? std::string("Device/Keys/ClearKey")
                                                    : "Device/Keys/Key" + std::string(1, key)));
    }
    std::string Display() {
        std::string shown;
        for (const tw::Ref<tw::Label>& slot : Keypad().pressAnswer) shown += slot->text;
        return shown;
    }

private:
    Level2_2_OpenDevice* keypad_ = nullptr;
};

TEST_F(KeypadTest, KeysFillTheSlotsAndNothingIsJudgedBeforeTheLast) {
    tw::LogCapture log;
    EXPECT_EQ(Display(), "----");
    Press("210");
    EXPECT_EQ(Display(), "210-");
    EXPECT_EQ(Keypad().nowAnswer, "210");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "按下 2"), 1);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "正確"), 0);
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 0);

    Press("C");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "重置答案"), 1);
    EXPECT_EQ(Display(), "----");
    EXPECT_EQ(Keypad().nowAnswer, "");
    EXPECT_EQ(Keypad().answerIndex, 0);
}

TEST_F(KeypadTest, AWrongEntryShakesIsClearedAfterItsPauseAndKeysMeanwhileAreIgnored) {
    tw::LogCapture log;
    Press("1234");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "錯誤"), 1);
    EXPECT_EQ(Frame().feedback->text, tw::Terms::Get("1_2_Lockbox_Wrong"));
    Press("5");  // inside the 0.3 s pause
    EXPECT_EQ(Display(), "1234");
    EXPECT_EQ(log.Count(tw::LogLevel::Info, "按下 5"), 0);

    Seconds(0.3f);
    EXPECT_EQ(Display(), "----");
    EXPECT_EQ(Keypad().nowAnswer, "");
    Press("2");
    EXPECT_EQ(Display(), "2---");
    EXPECT_EQ(Frame().feedback->text, tw::Terms::Get("1_2_Lockbox_Feedback"));  // a new entry
    EXPECT_EQ(SavedReplies(), "");
}

TEST_F(KeypadTest, TheRightCodeOpensTheLockboxOnce) {
    tw::Ref<Level2_2_OpenDevice> alive = &Keypad();
    Press("2100");
    EXPECT_EQ(Frame().feedback->text, tw::Terms::Get("1_2_Lockbox_Solved"));
    Press("2100");  // taken by nothing: the keypad is on its way out
    UntilSettled();
    EXPECT_FALSE(alive);
    EXPECT_EQ(SavedReplies(), ",I_Complete_Lockbox");
    EXPECT_NE(Card("DarkroomKey"), nullptr);
    EXPECT_EQ(OpenPanel<Level2_2_OpenDevice>(kKeypad), nullptr);
    UntilSettled();
    EXPECT_EQ(ResultShown(), tw::Terms::Get("Game_IsOpened"));
}

TEST_F(KeypadTest, EveryLineThePanelShowsIsWrittenInTheThreeLanguages) {
    for (const std::string& term : {Frame().titleTerm, Frame().feedbackTerm, Keypad().wrongTerm, Keypad().solvedTerm,
                                    std::string("1_2_Lockbox_Clear")})
        for (const char* language : {"English", "TraditionalChinese", "SimplifiedChinese"})
            EXPECT_TRUE(tw::Terms::HasIn(term, language)) << term << " in " << language;
}

}  // namespace
