// The word wheels (the records room's file cabinet, level 9 of series 1,
// and any other Wordpass) offer the solver their password, entered as a
// player enters it: a word picked on every wheel so that the words joined
// make the password, each wheel stepped on to its word the shorter way
// round, then the confirm button. The words are compared joined, so more
// than one pick can make the password; the first found is entered. Leaving
// is the close button.
#include <optional>
#include <string>
#include <vector>

#include "events/Wordpass.h"
#include "solver/EventMoves.h"

namespace {

// The word index of each wheel, from `wheel` on, whose words joined make
// the rest of `password` from `at`; nothing when no pick does.
std::optional<std::vector<int>> PickFrom(const std::vector<tw::Ref<Word>>& wheels, size_t wheel,
                                         const std::string& password, size_t at) {
    if (wheel == wheels.size()) {
        if (at == password.size()) return std::vector<int>{};
        return std::nullopt;
    }
    const Word* word = wheels[wheel].Get();
    if (!word) return std::nullopt;
    for (size_t index = 0; index < word->words.size(); ++index) {
        const std::string& shown = word->words[index];
        if (password.compare(at, shown.size(), shown) != 0) continue;
        if (std::optional<std::vector<int>> rest = PickFrom(wheels, wheel + 1, password, at + shown.size())) {
            rest->insert(rest->begin(), static_cast<int>(index));
            return rest;
        }
    }
    return std::nullopt;
}

void TurnTo(Word& wheel, int index) {
    const int count = static_cast<int>(wheel.words.size());
    const int forwards = ((index - wheel.nowWordNumber) % count + count) % count;
    if (forwards <= count - forwards)
        for (int step = 0; step < forwards; ++step) wheel.OnNext();
    else
        for (int step = 0; step < count - forwards; ++step) wheel.OnPrevious();
}

std::vector<PanelEntry> WheelEntries(EventBase& event) {
    auto& lock = static_cast<Wordpass&>(event);
    const std::optional<std::vector<int>> pick = PickFrom(lock.words, 0, lock.password, 0);
    if (!pick) return {};
    return {{lock.password, [pick = *pick](EventBase& panel) {
                 auto& wheels = static_cast<Wordpass&>(panel);
                 for (size_t i = 0; i < pick.size() && i < wheels.words.size(); ++i)
                     if (Word* wheel = wheels.words[i].Get()) TurnTo(*wheel, pick[i]);
                 wheels.OnConfirm();
             }}};
}

[[maybe_unused]] const bool kWallsMoves = RegisterEventMoves(
    "Wordpass", {.entries = WheelEntries, .leave = [](EventBase& event) { static_cast<Wordpass&>(event).OnClose(); }});

}  // namespace
