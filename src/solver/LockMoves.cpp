// The solver's moves on the judging locks: each of the template's answers,
// entered as the lock's own input would leave it in `nowAnswer`, and the
// close button. Lock classes that build their entry otherwise (the
// nine-grid panels, the corridor's locks) register moves of their own.
#include <string>
#include <vector>

#include "events/Password_Base.h"
#include "events/Password_Base2.h"
#include "solver/EventMoves.h"

namespace {

PanelEntry TypedAnswer(const std::string& answer) {
    return {answer, [answer](EventBase& event) {
                auto& lock = static_cast<PasswordJudging&>(event);
                lock.nowAnswer = answer;
                lock.JudgmentAnswer();
            }};
}

void CloseLock(EventBase& event) { static_cast<PasswordJudging&>(event).OnClose(); }

[[maybe_unused]] const bool kPasswordBaseMoves = RegisterEventMoves(
    "Password_Base", {.entries =
                          [](EventBase& event) {
                              std::vector<PanelEntry> entries;
                              for (const std::string& answer : static_cast<Password_Base&>(event).answers)
                                  entries.push_back(TypedAnswer(answer));
                              return entries;
                          },
                      .leave = CloseLock});

[[maybe_unused]] const bool kPasswordBase2Moves = RegisterEventMoves(
    "Password_Base2", {.entries =
                           [](EventBase& event) {
                               std::vector<PanelEntry> entries;
                               for (const auto& answer : static_cast<Password_Base2&>(event).answers)
                                   entries.push_back(TypedAnswer(answer.answer));
                               return entries;
                           },
                       .leave = CloseLock});

}  // namespace
