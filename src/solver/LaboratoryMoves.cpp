// The laboratory (level 4 of series 1). Its Morse key offers the solver
// the template's answer, keyed signal by signal as a player keys it: a
// dot, a dash, or the next-letter key for an end of group. Leaving it is
// its close button. Dr. Hale's diary is read, not solved: it offers no
// entry, and leaving it is its close button, so the solver closes it as a
// player does rather than as an unplayed panel.
#include <string>
#include <string_view>
#include <vector>

#include "events/MorseCode.h"
#include "levels/LookExperimentalDiary.h"
#include "platform/text/unicode.h"
#include "solver/EventMoves.h"

namespace {

void KeySignals(MorseCode& key, std::string_view signals) {
    for (size_t at = 0; at < signals.size();) {
        const char32_t signal = tw::DecodeUtf8(signals, at);
        if (signal == MorseCode::kShortPoint)
            key.OnShort();
        else if (signal == MorseCode::kLongPoint)
            key.OnLong();
        else if (signal == MorseCode::kEnterPoint)
            key.OnEnter();
    }
}

std::vector<PanelEntry> MorseEntries(EventBase& event) {
    const std::string answer = static_cast<MorseCode&>(event).answer;
    return {{answer, [answer](EventBase& key) { KeySignals(static_cast<MorseCode&>(key), answer); }}};
}

[[maybe_unused]] const bool kLaboratoryMoves =
    RegisterEventMoves("MorseCode",
                       {.entries = MorseEntries,
                        .leave = [](EventBase& event) { static_cast<MorseCode&>(event).OnClose(); }}) &&
    RegisterEventMoves("LookExperimentalDiary",
                       {.entries = [](EventBase&) { return std::vector<PanelEntry>{}; },
                        .leave = [](EventBase& event) { static_cast<LookExperimentalDiary&>(event).OnClose(); }});

}  // namespace
