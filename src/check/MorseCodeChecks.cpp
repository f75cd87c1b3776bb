/*
 * Decodes the Morse panel's answer one character at a time and reports the first that no key
 * gives.
 */
#include "check/MorseCodeChecks.h"

#include <string_view>

#include "check/EventCheck.h"
#include "events/MorseCode.h"
#include "platform/core/quoted.h"
#include "platform/text/unicode.h"

std::string MorseEntryProblem(const std::string& answer) {
    // The loop has no step of its own: DecodeUtf8 moves at past each character. An empty answer
    // passes.
    for (size_t at = 0; at < answer.size();) {
        const char32_t signal = tw::DecodeUtf8(answer, at);
        if (signal == MorseCode::kShortPoint || signal == MorseCode::kLongPoint || signal == MorseCode::kEnterPoint)
            continue;
        std::string character;
        tw::AppendUtf8(character, signal);
        return tw::Quoted(answer) + " cannot be keyed: the keys give only \"●\", \"—\" and \"↵\", not " +
               tw::Quoted(character);
    }
    return "";
}

TW_EVENT_CHECK(MorseCode) {
    const std::string entry = MorseEntryProblem(event.answer);
    if (!entry.empty()) check.Problem(event, "answer", entry);
}
