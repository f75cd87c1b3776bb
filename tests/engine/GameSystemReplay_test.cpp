// A continued level is the level that was left: fixture level 1-9 is played
// reply by reply through taps, left through the menu button and continued
// from the record on disk; the continued level holds the same cards in the
// same order, the same hidden cards, level variables and first-time marks,
// at once in its first frame and still once the cover has gone.
//
// Level 1-9 (the well) holds I, Look, Drop, Open, Key, Well and Door at the
// start. I_Drop_Key takes Key; I_Look_Well gives Key and Coin; I_Look_Key
// takes Key and gives it back; I_Open_Door takes Door, gives Lamp and opens
// HideCoin; I_Look_Lamp opens ShowCoin; I_Drop_Coin and I_Drop_Lamp take
// their card. HideCoin and ShowCoin run in a replay too (loadGameExcute).
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "support/level_fixture.h"

using namespace tw;
using Keys = std::vector<std::string>;

// The events of level 1-9: move every held card with `cardKey` into the
// hide area (or back into the card group), and note in the level variable
// of that name what they found.
class MoveCardEvent : public EventBase {
    TW_COMPONENT(MoveCardEvent)
public:
    std::string cardKey;
    bool toHideArea = true;

protected:
    void M_Init(bool) override {
        Node* to = toHideArea ? gameSystem->GetHideAreaTransform() : gameSystem->GetAnswerGroupTransform();
        for (const Ref<Answer>& card : gameSystem->GetAnswerList())
            if (card && card->GetKey() == cardKey) card->SetParent(to);
        const char* found = toHideArea ? "hidden" : "shown";
        gameSystem->SetEventData(cardKey, gameSystem->HasItem(cardKey) ? found : "not held");
        GetNode().Remove();
    }
};

TW_REGISTER(MoveCardEvent, EventBase) {
    type.Field("cardKey", &MoveCardEvent::cardKey);
    type.Field("toHideArea", &MoveCardEvent::toHideArea);
}

namespace {

constexpr int kWell = 9;

struct LevelState {
    Keys cards;   // held, in the order they were given
    Keys shown;   // those in the card group, in the same order
    Keys hidden;  // those in the hide area, in the same order
    std::vector<std::pair<std::string, std::string>> variables;
    Keys firstTimeGains;  // answer keys whose outcome ran, in table order
    std::string previousReply;

    bool operator==(const LevelState&) const = default;
};

void PrintKeys(const char* what, const Keys& keys, std::ostream& out) {
    out << what << ":";
    for (const std::string& key : keys) out << " " << key;
    out << "\n";
}

void PrintTo(const LevelState& state, std::ostream* out) {
    *out << "\n";
    PrintKeys("cards", state.cards, *out);
    PrintKeys("shown", state.shown, *out);
    PrintKeys("hidden", state.hidden, *out);
    *out << "variables:";
    for (const auto& [name, value] : state.variables) *out << " " << name << "=" << value;
    *out << "\n";
    PrintKeys("first-time gains", state.firstTimeGains, *out);
    *out << "previous reply: " << state.previousReply << "\n";
}

class ContinueTest : public LevelFixture {
protected:
    LevelState State() const {
        LevelState state{CardKeys(), {}, {}, {}, {}, Hub().GetPreReplyAnswer()};
        for (const Ref<Answer>& card : Hub().GetAnswerList()) {
            if (!card) continue;
            Node* container = card->GetNode().Parent();
            if (container == Hub().GetAnswerGroupTransform()) state.shown.push_back(card->GetKey());
            if (container == Hub().GetHideAreaTransform()) state.hidden.push_back(card->GetKey());
        }
        for (const GameSystem::EventDataClass& entry : Hub().GetEventDataList())
            state.variables.emplace_back(entry.eventName, entry.eventValue);
        for (const auto& [key, outcome] : Hub().GetAnswerData())
            if (Hub().IsGetItem(key)) state.firstTimeGains.push_back(key);
        return state;
    }

    // The card group as sorted: the verbs shown, then the other cards
    // shown, each in the order they were given.
    Keys SortedGroup() const {
        Keys order;
        for (bool verbs : {true, false})
            for (const Ref<Answer>& card : Hub().GetAnswerList())
                if (card && card->GetNode().Parent() == Hub().GetAnswerGroupTransform() && card->IsVerb() == verbs)
                    order.push_back(card->GetKey());
        return order;
    }

    // Forms the answer with taps, as a player does: the words left in the
    // slots are taken out first.
    void Play(const std::string& answerKey) {
        for (int slot = 0; slot < 3; ++slot)
            if (Answer* copy = CopyIn(slot)) Tap(copy->GetNode());
        Keys words;
        for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
            to = answerKey.find('_', from);
            words.push_back(answerKey.substr(from, to - from));
        }
        ASSERT_EQ(words.size(), 3u) << answerKey;
        Reply(words[0], words[1], words[2]);
        ASSERT_EQ(Hub().GetPreReplyAnswer(), answerKey) << "the reply was not judged";
    }

    // Leaves through the menu button; the next start reads the record anew.
    void Leave() {
        Hub().backToMenuScene = "Menu";
        Tap(*Node::FindInScene("Canvas/TopBar/MenuButton"));
        ASSERT_EQ(Scene::Name(), "Menu");
        PlayerData::Reset();
    }

    // Continues level 1-9 and returns its state after the first frame.
    LevelState ContinueFirstFrame() {
        GameData::nowLevel = kWell;
        GameData::isNewGame = false;
        EXPECT_TRUE(Scene::LoadNow("GameScene"));
        Frames(1);
        return State();
    }
};

struct PlayCase {
    const char* name;
    Keys replies;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    for (const std::string& reply : c.replies) *out << "," << reply;
}

class ContinueAfterPlayTest : public ContinueTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ContinueAfterPlayTest, RebuildsTheLevelThatWasLeft) {
    ASSERT_TRUE(StartLevel(kWell));
    for (const std::string& reply : GetParam().replies) ASSERT_NO_FATAL_FAILURE(Play(reply));
    const LevelState played = State();
    ASSERT_NO_FATAL_FAILURE(Leave());

    EXPECT_EQ(ContinueFirstFrame(), played) << "when the replay returned";
    EXPECT_EQ(GroupOrder(), SortedGroup()) << "when the replay returned";
    for (int i = 0; i < 3600 && !Hub().IsLevelReady(); ++i) Frames(1);
    ASSERT_TRUE(Hub().IsLevelReady());
    UntilSettled();
    EXPECT_EQ(State(), played) << "once the level took input";
}

INSTANTIATE_TEST_SUITE_P(
    Well, ContinueAfterPlayTest,
    ::testing::Values(PlayCase{"KeyDroppedAndFishedOut", {"I_Drop_Key", "I_Look_Well"}},
                      PlayCase{"KeyTakenAndGivenBackInOneReply", {"I_Look_Key"}},
                      PlayCase{"KeyTakenAndGivenBackThenOnlyTaken", {"I_Look_Key", "I_Look_Key"}},
                      PlayCase{"EventFindsNoCoin", {"I_Open_Door"}},
                      PlayCase{"CoinHiddenByAnEvent", {"I_Look_Well", "I_Open_Door"}},
                      PlayCase{"CoinHiddenAndShownAgain", {"I_Look_Well", "I_Open_Door", "I_Look_Lamp"}},
                      PlayCase{"TheWholeWell",
                               {"I_Drop_Key", "I_Look_Well", "I_Look_Key", "I_Open_Door", "I_Look_Lamp",
                                "I_Drop_Coin", "I_Drop_Lamp", "I_Look_Key", "I_Look_Well"}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(ContinueTest, TheCardsOfAContinuedLevelStandWholeAtOnce) {
    ASSERT_TRUE(StartLevel(kWell));
    ASSERT_NO_FATAL_FAILURE(Play("I_Drop_Key"));
    ASSERT_NO_FATAL_FAILURE(Play("I_Look_Well"));
    ASSERT_NO_FATAL_FAILURE(Leave());
    ContinueFirstFrame();
    for (const Ref<Answer>& card : Hub().GetAnswerList()) {
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->IsDeleting()) << card->GetKey();
        EXPECT_EQ(card->m_image->alpha, 1) << card->GetKey();
        EXPECT_EQ(card->m_text->alpha, 1) << card->GetKey();
    }
}

TEST_F(ContinueTest, ContentFaultsOfTheSavedRepliesAreReportedAndTheReplayGoesOn) {
    PlayerData& record = *PlayerData::Create();
    record.tempSeries = 1;
    record.tempLevel = 2;
    record.tempLevelData = ",I_Look_Door,I_Open_Door,I_Open_Door";
    record.Save();
    LogCapture log;
    ASSERT_TRUE(StartLevel(2, false));
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Data/LevelData/Item_1_2.txt: Ghost: the card is not in the item table; it is not given"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Data/LevelData/Game_1_2.txt: trigger event Nowhere: no template at "
                                         "Templates/Game/Event/Series_1/2/Nowhere or Templates/Game/Event/Public/Nowhere"),
              2);
    EXPECT_FALSE(Hub().HasItem("Ghost"));
    EXPECT_EQ(Hub().GetPreReplyAnswer(), "I_Open_Door");
}

}  // namespace
