// The solver plays a level in coarse steps of time with the typing skipped;
// a player taps at 60 frames a second and waits for every text. Both must
// reach the same level after every move: the same cards, hidden cards,
// variables, replies made and save. The tables' fast path must agree too.
#include "solver/LivePlay.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/GameData.h"
#include "engine/Answer.h"
#include "engine/EventBase.h"
#include "engine/GameSystem.h"
#include "engine/LevelEntry.h"
#include "engine/LevelTables.h"
#include "platform/core/frame.h"
#include "platform/core/scene.h"
#include "solver/EventMoves.h"
#include "support/play.h"
#include "support/solver_fixture.h"

namespace {

struct PlayCase {
    const char* name;
    int level;
    std::vector<std::string> way;  // row keys, or "enter:<entry>" on the open panel
};

void PrintTo(const PlayCase& play, std::ostream* os) { *os << play.name; }

class LivePlayTest : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override { content_.emplace(); }
    void TearDown() override { content_.reset(); }

    static SolverMove MoveOf(const LevelModel& model, const std::string& step) {
        if (step.starts_with("enter:")) return {SolverMove::Kind::Entry, -1, step.substr(6)};
        return {SolverMove::Kind::Reply, model.RowIndex(step), ""};
    }

    // Plays until nothing moves any more, at 60 frames a second, the texts
    // typed out in full.
    static void PlayUntilStill() {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            tw::Frame::Run(1 / 60.f);
            if (tw::Frame::NextWakeIn() == tw::Frame::kNever) return;
        }
        ADD_FAILURE() << "the level still moves after a minute";
    }

    // The player's way: real taps on the copies in the slots, then on the
    // three cards; entries on the panel as the solver makes them.
    static void PlayAsPlayer(LivePlay& live, const LevelModel& model, const std::string& step) {
        GameSystem& hub = *live.Hub();
        if (step.starts_with("enter:")) {
            EventBase* panel = nullptr;
            for (EventBase* event : hub.GetCanvasTransform()->GetComponentsInChildren<EventBase>()) panel = event;
            ASSERT_NE(panel, nullptr);
            for (PanelEntry& entry : FindEventMoves(panel->Type())->entries(*panel))
                if (entry.label == step.substr(6)) entry.enter(*panel);
        } else {
            for (const tw::Ref<Reply>& slot : hub.replysObj)
                for (Answer* copy : slot->GetNode().GetComponentsInChildren<Answer>())
                    testsupport::TapOn(copy->GetNode());
            for (int card : model.Rows()[static_cast<size_t>(model.RowIndex(step))].slot) {
                tw::Node* node = hub.GetAnswerGroupTransform()->FindChild(model.Cards()[static_cast<size_t>(card)]);
                ASSERT_NE(node, nullptr) << model.Cards()[static_cast<size_t>(card)];
                testsupport::TapOn(*node);
            }
        }
        PlayUntilStill();
    }

    std::optional<SolverContent> content_;
};

TEST_P(LivePlayTest, TheSolversStepsReachWhatAPlayerReaches) {
    const PlayCase& play = GetParam();
    LivePlay live(1, play.level);
    std::string why;
    ASSERT_TRUE(live.StartNew(why)) << why;
    const LevelModel model(1, play.level, *LevelTables::FindTable(LevelTables::AnswerTableName(1, play.level)),
                           *LevelTables::FindTable(LevelTables::ItemTableName(1, play.level)));
    std::vector<SolverMove> moves;
    for (const std::string& step : play.way) moves.push_back(MoveOf(model, step));

    // The solver's road, state by state; the tables' fast path beside it.
    std::vector<LevelState> solver;
    std::vector<std::string> solverSaves;
    LevelState fast = live.Read(model);
    for (size_t i = 0; i < moves.size(); ++i) {
        ASSERT_TRUE(live.Play(model, moves[i], why)) << why;
        solver.push_back(live.Read(model));
        solverSaves.push_back(live.Save());
        if (moves[i].kind != SolverMove::Kind::Reply || !model.IsPlain(moves[i].row)) {
            fast = solver.back();
            continue;
        }
        fast = model.AfterReply(fast, moves[i].row);
        for (const std::string& d : DescribeDifferences(model, fast, solver.back()))
            ADD_FAILURE() << play.way[i] << ": fast path against the solver's play: " << d;
    }

    // The player's road.
    tw::Frame::Reset();
    SetCurrentLevel(1, play.level, false);
    ASSERT_TRUE(tw::Scene::LoadNow(kLevelSceneName));
    PlayUntilStill();
    ASSERT_TRUE(live.Hub()->IsLevelReady());
    for (size_t i = 0; i < moves.size(); ++i) {
        PlayAsPlayer(live, model, play.way[i]);
        for (const std::string& d : DescribeDifferences(model, solver[i], live.Read(model)))
            ADD_FAILURE() << play.way[i] << ": the solver's play against the player's: " << d;
        EXPECT_EQ(live.Save(), solverSaves[i]) << play.way[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LivePlayTest,
    ::testing::Values(
        PlayCase{"ShortestWayOfLevelOne", 1, {"I_Kick_Box", "I_Use_Key", "I_Open_OpenDoor"}},
        PlayCase{"LongWayOfLevelOne", 1, {"I_Look_Box", "I_Look_Door", "I_Use_Crowbar", "I_Open_Lid", "I_Use_Key"}},
        PlayCase{"BurnTheNoteOnceRead", 2, {"I_Read_Note", "I_Burn_Note", "I_Use_Code"}},
        PlayCase{"TheLock", 4, {"I_Open_Safe", "enter:1234", "I_Use_Key"}},
        PlayCase{"ThePowerRoom", 5, {"I_Push_Button", "I_Pull_Lever", "I_Push_Button", "I_Use_Exit"}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

}  // namespace
