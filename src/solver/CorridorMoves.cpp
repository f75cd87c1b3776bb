// The corridor's two locks (level 2 of series 1) offer the solver the
// entries of their templates, made as a player makes them: the hairpin
// slid under each pin of the entry and lifted there, every slide and lift
// waited for, as the panel's buttons do it; the lockbox's keys pressed one
// after the other. Leaving either is its close button.
#include <string>
#include <vector>

#include "levels/Level2_1_HairpinUnlock.h"
#include "levels/Level2_2_OpenDevice.h"
#include "platform/core/routine.h"
#include "solver/EventMoves.h"

namespace {

using Hairpin = Level2_1_HairpinUnlock;

tw::Routine WhileTheHairpinMoves(Hairpin& lock) {
    while (lock.status == Hairpin::Status::Work) co_await tw::NextFrame{};
}

// Lifts the pins numbered in `order` ("3142"), one after the other. The
// routine is the lock's own, so it ends with the lock when that closes.
tw::Routine LiftInOrder(Hairpin& lock, std::string order) {
    for (const char number : order) {
        const int pin = number - '1';
        if (pin < 0 || pin >= lock.PinCount()) co_return;
        while (lock.select != pin) {
            const int before = lock.select;
            if (lock.select < pin)
                lock.OnRight();
            else
                lock.OnLeft();
            if (lock.select == before) co_return;  // the lock takes no input any more
            co_await WhileTheHairpinMoves(lock);
        }
        lock.OnPress();
        co_await WhileTheHairpinMoves(lock);
    }
}

// One entry per accepted answer of the template: the pins in their order.
std::vector<PanelEntry> HairpinEntries(EventBase& event) {
    std::vector<PanelEntry> entries;
    for (const std::string& order : static_cast<Hairpin&>(event).answers)
        entries.push_back({order, [order](EventBase& lock) {
                               auto& hairpin = static_cast<Hairpin&>(lock);
                               hairpin.StartRoutine(LiftInOrder(hairpin, order));
                           }});
    return entries;
}

// One entry per accepted answer of the template, a key per character.
std::vector<PanelEntry> LockboxEntries(EventBase& event) {
    std::vector<PanelEntry> entries;
    for (const Password_Base2::AnswerClass& answer : static_cast<Level2_2_OpenDevice&>(event).answers)
        entries.push_back({answer.answer, [keys = answer.answer](EventBase& lock) {
                               for (const char key : keys)
                                   static_cast<Level2_2_OpenDevice&>(lock).OnPressAnswer(std::string(1, key));
                           }});
    return entries;
}

void LeaveCorridorLock(EventBase& event) { static_cast<PasswordJudging&>(event).OnClose(); }

[[maybe_unused]] const bool kHairpinMoves =
    RegisterEventMoves("Level2_1_HairpinUnlock", {.entries = HairpinEntries, .leave = LeaveCorridorLock});
[[maybe_unused]] const bool kLockboxMoves =
    RegisterEventMoves("Level2_2_OpenDevice", {.entries = LockboxEntries, .leave = LeaveCorridorLock});

}  // namespace
