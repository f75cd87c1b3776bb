// What the solver may do with the boiler and the relay board. The boiler
// is a test of skill, not of wits: its one entry stands for holding the
// heat through both stages, which ends as the held heat ends. The relay
// board's entries are its answers, each set on the switches as a player
// would: every switch but the last that must change is moved quietly, the
// last one flipped, so only the finished pattern is judged.
#include <string>
#include <vector>

#include "puzzles/Heating.h"
#include "puzzles/LogicGate.h"
#include "solver/EventMoves.h"

namespace {

std::vector<PanelEntry> HeatingEntries(EventBase&) {
    return {{"hold the heat in the band, then above the mark",
             [](EventBase& event) { static_cast<Heating&>(event).OnComplete(); }}};
}

void SetSwitchesTo(LogicGate& board, const std::string& pattern) {
    tw::Toggle* last = nullptr;
    for (size_t i = 0; i < board.siwtchs.size() && i < pattern.size(); ++i) {
        tw::Toggle* toggle = board.siwtchs[i].Get();
        if (!toggle || toggle->isOn == (pattern[i] == '1')) continue;
        if (last) last->SetIsOnWithoutNotify(!last->isOn);
        last = toggle;
    }
    if (last)
        last->SetIsOn(!last->isOn);
    else
        board.OnSwitchClick();  // the switches stand as the answer already: judged as they are
}

std::vector<PanelEntry> LogicGateEntries(EventBase& event) {
    std::vector<PanelEntry> entries;
    for (const Password_Base2::AnswerClass& answer : static_cast<LogicGate&>(event).answers)
        entries.push_back({answer.answer, [pattern = answer.answer](EventBase& board) {
                               SetSwitchesTo(static_cast<LogicGate&>(board), pattern);
                           }});
    return entries;
}

void CloseMechanismPanel(EventBase& event) { static_cast<PasswordJudging&>(event).OnClose(); }

[[maybe_unused]] const bool kMechanismMoves =
    RegisterEventMoves("Heating", {.entries = HeatingEntries, .leave = CloseMechanismPanel}) &&
    RegisterEventMoves("LogicGate", {.entries = LogicGateEntries, .leave = CloseMechanismPanel});

}  // namespace
