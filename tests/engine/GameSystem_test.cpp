// The level hub on the fixture level 1-1: judging, the cards and the reply
// slots, outcomes, the level save and its replay, and hints.
//
// Level 1-1 holds I, Look, Open, Door and Lamp (Reply_1AndReply_3) at the
// start; Coin, Note and Box are given by outcomes. Its answers: I_Look_Door
// gives Coin (a later duplicate row would give Box); I_Open_Door takes Door,
// gives Note and opens Probe (level and shared templates); I_Look_Lamp does
// nothing but its text; Lamp_Look_Door opens ReplayProbe (loadGameExcute);
// I_Look_Coin takes Coin and gives Coin; I_Look_Note takes Lamp. Level 1-4
// gives two Keys and takes them with the Door in one outcome.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PlayerData.h"
#include "engine/GameTipSystem.h"
#include "frontend/Shake.h"
#include "platform/audio/audio_player.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "support/case_names.h"
#include "support/level_fixture.h"

using namespace tw;
using Keys = std::vector<std::string>;

namespace {

class GameSystemTest : public LevelFixture {
protected:
    static const std::string& SaveText() { return PlayerData::Create()->tempLevelData; }
    static std::string LastEffect() {
        return Node::FindInScene("Audio/SoundEffect")->GetComponent<AudioPlayer>()->History().back();
    }
};

TEST_F(GameSystemTest, StartingCardsComeInTableOrderAndTheGroupShowsVerbsFirst) {
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Open", "Door", "Lamp"}));
    EXPECT_EQ(GroupOrder(), (Keys{"Look", "Open", "I", "Door", "Lamp"}));
    EXPECT_EQ(Card("Look")->m_image->color, Answer::kVerbColor);
    EXPECT_EQ(Card("Look")->m_text->text, "Look");
    EXPECT_NE(Card("Door")->m_image->color, Answer::kVerbColor);
}

TEST_F(GameSystemTest, ADuplicateAnswerKeepsTheEarlierRowAndIsLoggedOnce) {
    LogCapture log;
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(log.Count(LogLevel::Error, "錯誤 請檢察 問題表是否有重複  : _key : I_Look_Door  data : "
                                         "Box_Null_Null_Null_Null_Null_Null"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error, "重複"), 1);
    EXPECT_EQ(Hub().GetAnswerData().at("I_Look_Door"), "Coin_Null_Null_Null_Null_Null_Null");
}

struct SlotCase {
    const char* name;
    Keys taps;           // cards tapped in order
    Keys slots;          // the slots' card keys afterwards
    const char* refusal;  // a line logged for the last tap, or ""
};

class SlotChoiceTest : public GameSystemTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotChoiceTest, ACardGoesToTheLowestFreeSlotItsTargetsAllow) {
    ASSERT_TRUE(StartLevel());
    LogCapture log;
    for (const std::string& key : GetParam().taps) TapCard(key);
    EXPECT_EQ(Hub().replys, GetParam().slots);
    if (*GetParam().refusal) {
        // A refused tap is not silently dead: the card shakes, the error sounds.
        EXPECT_EQ(log.Count(LogLevel::Info, GetParam().refusal), 1);
        EXPECT_EQ(LastEffect(), "play Audio/Answer_Error");
        const Shake* shake = Card(GetParam().taps.back())->GetNode().GetComponent<Shake>();
        ASSERT_NE(shake, nullptr);
        EXPECT_TRUE(shake->IsShaking());
    } else {
        EXPECT_EQ(LastEffect(), "play Audio/AnswerUp");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotChoiceTest,
    ::testing::Values(SlotCase{"FirstFreeSlot", {"Lamp"}, {"Lamp", "", ""}, ""},
                      SlotCase{"PastATakenFirstSlot", {"I", "Lamp"}, {"I", "", "Lamp"}, ""},
                      SlotCase{"VerbInTheMiddleSlot", {"Look"}, {"", "Look", ""}, ""},
                      SlotCase{"SecondVerbFindsNoSlot", {"Look", "Open"}, {"", "Look", ""}, "提交的物品沒有空格 ：Reply_2"},
                      SlotCase{"FourthCardFindsNoSlot", {"Lamp", "Door", "Look", "I"}, {"Lamp", "Look", "Door"},
                               "提交的物品沒有空格 ：Reply_1"},
                      SlotCase{"PlacedCardAgain", {"I", "Lamp", "Lamp"}, {"I", "", "Lamp"}, "已經提交 無效"}),
    testsupport::CaseName{});

TEST_F(GameSystemTest, APlacedCardIsGreyAndItsCopyInTheSlotTakesItOutAgain) {
    ASSERT_TRUE(StartLevel());
    TapCard("Door");
    Answer* copy = CopyIn(2);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isClone);
    EXPECT_EQ(copy->GetKey(), "Door");
    EXPECT_EQ(copy->GetNode().Size(), (Vec2{245, 85}));
    EXPECT_EQ(copy->m_image->color.a, 0);
    EXPECT_EQ(Card("Door")->m_text->color, Answer::kInReplyTextColor);
    EXPECT_EQ(CardKeys().size(), 5u);  // the copy is not a card held

    Tap(copy->GetNode());
    EXPECT_EQ(CopyIn(2), nullptr);
    EXPECT_EQ(Hub().replys[2], "");
    EXPECT_FALSE(Card("Door")->putToReply);
    EXPECT_EQ(Card("Door")->m_text->color, Answer::kFreeTextColor);
    EXPECT_EQ(LastEffect(), "play Audio/AnswerDown");
}

TEST_F(GameSystemTest, AnUnknownReplyIsRefusedAndLeavesEverythingAsItWas) {
    ASSERT_TRUE(StartLevel());
    LogCapture log;
    Reply("I", "Open", "Lamp");
    EXPECT_EQ(log.Count(LogLevel::Info, "不存在的答案"), 1);
    EXPECT_EQ(ResultShown(), "No.");
    EXPECT_EQ(Hub().replys, (Keys{"I", "Open", "Lamp"}));
    EXPECT_EQ(SaveText(), "");
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "");
}

TEST_F(GameSystemTest, TheFirstReplyGivesCardsAndARepeatOnlyItsSecondText) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Look", "Door");
    EXPECT_EQ(ResultShown(), "A door.");
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Open", "Door", "Lamp", "Coin"}));
    EXPECT_TRUE(Hub().IsGetItem("I_Look_Door"));
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Look_Door");
    EXPECT_EQ(SaveText(), ",I_Look_Door");
    EXPECT_EQ(PlayerData::Create()->tempSeries, 1);
    EXPECT_EQ(PlayerData::Create()->tempLevel, 1);
    EXPECT_EQ(Hub().replys, (Keys{"I", "Look", "Door"}));  // the cards stay in their slots

    Tap(CopyIn(2)->GetNode());
    TapCard("Door");
    UntilSettled();
    EXPECT_EQ(ResultShown(), "The door.");
    const Keys held = CardKeys();
    EXPECT_EQ(std::count(held.begin(), held.end(), "Coin"), 1);
    EXPECT_EQ(SaveText(), ",I_Look_Door,I_Look_Door");
}

TEST_F(GameSystemTest, DeletingACardInASlotEmptiesTheSlotAtOnceAndFadesTheCard) {
    ASSERT_TRUE(StartLevel());
    TapCard("I");
    TapCard("Open");
    TapCard("Door");
    UntilTyped();
    for (int i = 0; i < 60 && !Hub().replys[2].empty(); ++i) Frames(1);
    ASSERT_EQ(Hub().replys[2], "");
    EXPECT_EQ(CopyIn(2), nullptr);
    Answer* door = Card("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsDeleting());
    EXPECT_FALSE(Hub().HasItem("Door"));

    Frames(10);
    EXPECT_GT(door->m_image->alpha, 0);
    EXPECT_LT(door->m_image->alpha, 1);
    UntilSettled();
    EXPECT_EQ(Card("Door"), nullptr);
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Open", "Lamp", "Note"}));
    EXPECT_EQ(SaveText(), ",I_Open_Door");
}

TEST_F(GameSystemTest, AFadingCardIgnoresTaps) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Open", "Door");  // Door goes, Note comes
    Tap(CopyIn(1)->GetNode());
    TapCard("Look");
    TapCard("Note");
    UntilTyped();  // I_Look_Note takes Lamp, which is in no slot
    for (int i = 0; i < 60 && !Card("Lamp")->IsDeleting(); ++i) Frames(1);
    ASSERT_TRUE(Card("Lamp")->IsDeleting());
    Tap(CopyIn(2)->GetNode());  // a slot that Lamp may go to is free now
    Frames(2);                   // the group is re-sorted
    Tap(Card("Lamp")->GetNode());
    EXPECT_EQ(Hub().replys, (Keys{"I", "Look", ""}));
    EXPECT_EQ(CopyIn(2), nullptr);
    UntilSettled();
    EXPECT_EQ(Card("Lamp"), nullptr);
}

TEST_F(GameSystemTest, ACardTakenAndGivenInOneOutcomeComesBackLast) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Look", "Door");  // Coin
    Tap(CopyIn(2)->GetNode());
    TapCard("Coin");
    UntilSettled();  // I_Look_Coin takes Coin and gives Coin
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Open", "Door", "Lamp", "Coin"}));
    EXPECT_EQ(Hub().replys[2], "");
}

// Level 1-4: Door stands before the two Keys that I_Look_Shelf and
// I_Look_Drawer give; I_Use_Key takes Key, then Door. The deletion of
// Door shortens the list while the Keys fade: no Key may stay behind.
TEST_F(GameSystemTest, TwoDeletionsOfOneOutcomeTakeEveryCardOfBothKeys) {
    ASSERT_TRUE(StartLevel(4));
    Reply("I", "Look", "Shelf");
    Tap(CopyIn(2)->GetNode());
    TapCard("Drawer");
    UntilSettled();
    ASSERT_EQ(CardKeys(), (Keys{"I", "Look", "Use", "Door", "Shelf", "Drawer", "Key", "Key"}));
    Tap(CopyIn(1)->GetNode());
    TapCard("Use");  // I_Use_Drawer: refused
    Tap(CopyIn(2)->GetNode());
    TapCard("Key");
    UntilSettled();
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Use", "Shelf", "Drawer"}));
    EXPECT_EQ(GroupOrder(), (Keys{"Look", "Use", "I", "Shelf", "Drawer"}));
    EXPECT_EQ(Hub().replys, (Keys{"I", "Use", ""}));
    EXPECT_EQ(CopyIn(2), nullptr);
}

TEST_F(GameSystemTest, TheEventOfAnOutcomePrefersTheLevelsOwnTemplate) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Open", "Door");
    ASSERT_EQ(ProbeEvent::Starts().size(), 1u);
    EXPECT_EQ(ProbeEvent::Starts()[0].label, "level");
    EXPECT_FALSE(ProbeEvent::Starts()[0].isLoadGame);
    EXPECT_EQ(Hub().GetEventData("level"), "ran");
    EXPECT_EQ(Hub().GetCanvasTransform()->Child(Hub().GetCanvasTransform()->ChildCount() - 1)->Name(), "Probe");
}

TEST_F(GameSystemTest, AnEventsReplyRunsTheWholeOutcomeAndCountsAsDone) {
    ASSERT_TRUE(StartLevel());
    Hub().ReplyTheAnswer("I_Look_Lamp");  // all seven fields Null
    UntilSettled();
    EXPECT_EQ(ResultShown(), "Lit.");
    EXPECT_EQ(SaveText(), ",I_Look_Lamp");
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Look_Lamp");
    EXPECT_TRUE(Hub().IsGetItem("I_Look_Lamp"));
}

TEST_F(GameSystemTest, AnEventsReplyMissingFromTheTableIsReportedAndDoesNothing) {
    ASSERT_TRUE(StartLevel());
    LogCapture log;
    Hub().ReplyTheAnswer("I_Eat_Door");
    UntilSettled();
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Game_1_1.txt: I_Eat_Door: answer not in the answer table"), 1);
    EXPECT_EQ(SaveText(), "");
}

TEST_F(GameSystemTest, LevelVariablesKeepOneEntryPerName) {
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(Hub().GetEventData("Door"), "");
    Hub().SetEventData("Door", "1");
    Hub().SetEventData("Lamp", "on");
    Hub().SetEventData("Door", "2");
    ASSERT_EQ(Hub().GetEventDataList().size(), 2u);
    EXPECT_EQ(Hub().GetEventData("Door"), "2");
    EXPECT_EQ(Hub().GetEventData("door"), "");
}

class ReplayTest : public GameSystemTest {
protected:
    bool Continue(const std::string& save) {
        PlayerData& record = *PlayerData::Create();
        record.tempSeries = 1;
        record.tempLevel = 1;
        record.tempLevelData = save;
        record.Save();
        return StartLevel(1, false);
    }
};

TEST_F(ReplayTest, RepeatedAndEmptyEntriesReplayInOrderWithoutTypingOrSaving) {
    const std::string save = ",I_Look_Door,,I_Look_Door,I_Open_Door";
    ASSERT_TRUE(Continue(save));
    EXPECT_EQ(CardKeys(), (Keys{"I", "Look", "Open", "Lamp", "Coin", "Note"}));
    EXPECT_EQ(ResultShown(), "It opens.");  // the last reply's text, shown whole
    EXPECT_EQ(SaveText(), save);
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Open_Door");
    EXPECT_TRUE(Hub().IsGetItem("I_Look_Door"));
    EXPECT_TRUE(Hub().IsGetItem("I_Open_Door"));
    EXPECT_EQ(GroupOrder(), (Keys{"Look", "Open", "I", "Lamp", "Coin", "Note"}));
}

struct ContinuedTextCase {
    const char* name;
    const char* save;
    const char* shown;
};

class ContinuedTextTest : public ReplayTest, public ::testing::WithParamInterface<ContinuedTextCase> {};

// The story box holds what the player read last, whole at once: the
// typewriter does not type it, the skip control stays hidden and no key
// sound plays.
TEST_P(ContinuedTextTest, AContinuedLevelShowsTheTextOfItsLastSavedReplyWhole) {
    ASSERT_TRUE(Continue(GetParam().save));
    EXPECT_EQ(ResultShown(), GetParam().shown);
    const Label& shown = *Node::FindInScene("Canvas/ResultPanel/ResultText/Text")->GetComponent<Label>();
    EXPECT_EQ(shown.visibleCharacters, shown.CharacterCount());
    EXPECT_FALSE(Node::FindInScene("Canvas/FinshResultText")->ActiveSelf());
    const auto& effects = Node::FindInScene("Audio/SoundEffect")->GetComponent<AudioPlayer>()->History();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "play Audio/Key loop"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ContinuedTextTest,
    ::testing::Values(ContinuedTextCase{"FirstTimeReply", ",I_Look_Door,I_Open_Door", "It opens."},
                      ContinuedTextCase{"RepeatedReply", ",I_Look_Door,I_Look_Door", "The door."},
                      ContinuedTextCase{"UnknownLastReplySkipped", ",I_Look_Door,I_Sing_Door", "A door."},
                      ContinuedTextCase{"NothingReplied", "", "Go."}),
    testsupport::CaseName{});

TEST_F(ReplayTest, OnlyEventsThatAskForItRunDuringTheReplay) {
    ASSERT_TRUE(Continue(",I_Open_Door,Lamp_Look_Door"));
    ASSERT_EQ(ProbeEvent::Starts().size(), 1u);
    EXPECT_EQ(ProbeEvent::Starts()[0].label, "replay");
    EXPECT_TRUE(ProbeEvent::Starts()[0].isLoadGame);
    EXPECT_EQ(Hub().GetEventData("replay"), "ran");  // the variable is rebuilt
    EXPECT_EQ(Hub().GetEventData("level"), "");
    EXPECT_EQ(Node::FindInScene("Canvas/Probe"), nullptr);
    EXPECT_NE(Node::FindInScene("Canvas/ReplayProbe"), nullptr);
}

TEST_F(ReplayTest, ASavedReplyNoLongerInTheTableIsReportedAndSkipped) {
    LogCapture log;
    ASSERT_TRUE(Continue(",I_Sing_Door,I_Look_Door"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Game_1_1.txt: I_Sing_Door: saved reply not in the answer table"),
              1);
    EXPECT_TRUE(Hub().HasItem("Coin"));
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Look_Door");
}

class HintTest : public GameSystemTest {
protected:
    Keys ShownButtons() const {
        Keys keys;
        for (const Ref<GameTip_Item>& item : Tips().GameTip_Items)
            if (item && item->GetNode().ActiveSelf()) keys.push_back(item->nameText->text);
        return keys;
    }
    GameTipSystem& Tips() const { return *Node::FindInScene("Canvas/GameTip")->GetComponent<GameTipSystem>(); }
    static std::string Description() {
        return Node::FindInScene("Canvas/GameTip/Panel/Window/Description")->GetComponent<Label>()->text;
    }
    void OpenHints() {
        Tap(*Node::FindInScene("Canvas/TopBar/HintButton"));
    }
};

TEST_F(HintTest, TheListShowsHeldHintCardsInTableOrderAndFollowsADeletion) {
    ASSERT_TRUE(StartLevel());
    Reply("I", "Look", "Door");  // Coin
    OpenHints();
    EXPECT_EQ(Description(), "Hints spoil.");
    EXPECT_EQ(ShownButtons(), (Keys{"Door", "Lamp", "Coin"}));  // Box is never held
    Tap(*Node::FindInScene("Canvas/GameTip/Panel/Window/CloseButton"));
    EXPECT_FALSE(Node::FindInScene("Canvas/GameTip/Panel")->ActiveSelf());

    Tap(CopyIn(1)->GetNode());
    TapCard("Open");
    UntilSettled();  // I_Open_Door takes Door
    OpenHints();
    EXPECT_EQ(ShownButtons(), (Keys{"Lamp", "Coin"}));
    ASSERT_EQ(Tips().GameTip_Items.size(), 3u);
    EXPECT_FALSE(Tips().GameTip_Items[2]->GetNode().ActiveSelf());

    Tap(Tips().GameTip_Items[0]->GetNode());
    EXPECT_EQ(Description(), "It gives light.");
}

// The window fits the rows of buttons it shows: the shipped panel's top
// and margins take 432, a row of buttons 88 with 16 between rows.
TEST_F(HintTest, TheWindowFitsTheRowsOfButtonsItShows) {
    ASSERT_TRUE(StartLevel());
    const Node& window = *Node::FindInScene("Canvas/GameTip/Panel/Window");
    Reply("I", "Look", "Door");  // Coin
    OpenHints();
    ASSERT_EQ(ShownButtons().size(), 3u);
    EXPECT_FLOAT_EQ(window.rect.sizeDelta.y, 432 + 88 * 2 + 16);
    Tap(*Node::FindInScene("Canvas/GameTip/Panel/Window/CloseButton"));

    Tap(CopyIn(1)->GetNode());
    TapCard("Open");
    UntilSettled();  // I_Open_Door takes Door
    OpenHints();
    ASSERT_EQ(ShownButtons().size(), 2u);
    EXPECT_FLOAT_EQ(window.rect.sizeDelta.y, 432 + 88);
}

}  // namespace
