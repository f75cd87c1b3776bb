// The digit locks: each code can be entered with the lock's own input (the
// numbers on the dial, the keys under the ball, the levers of the counters).
#include <queue>
#include <vector>

#include "check/BoundCalls.h"
#include "check/EventCheck.h"
#include "events/DisplacementDigitalLock.h"
#include "events/FourDigitPuzzle.h"
#include "events/SafeLock.h"
#include "platform/core/quoted.h"

namespace {

std::string CannotBeEntered(const std::string& entry, const std::string& why) {
    return tw::Quoted(entry) + " cannot be entered: " + why;
}

// Why the dial cannot give the entry ("" when it can).
std::string WhyNotDialled(const std::string& entry, const std::set<int>& dial) {
    // The length is settled first, so an empty entry never reaches the loop and passes as
    // enterable.
    if (entry.empty() || entry.size() > SafeLock::kEntryLength)
        return "the dial's entry is the last 1 to " + std::to_string(SafeLock::kEntryLength) + " numbers dialled";
    for (size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        // The character is compared with '0' and '9' before the dial is asked, so a letter cannot
        // turn into some number that happens to be on the dial.
        if (c < '0' || c > '9' || !dial.contains(c - '0'))
            return "the dial has no number " + tw::Quoted(std::string(1, c));
        // Only neighbours matter: "121" passes this test, while "112" fails at its second 1.
        if (i > 0 && c == entry[i - 1])
            return "dialling " + std::string(1, c) + " twice in a row turns the pointer once";
    }
    return "";
}

// Why the ball cannot press the code ("" when it can).
std::string WhyNotPressed(const std::vector<int>& code, size_t keys) {
    if (code.empty()) return "the code is empty, so no drop is ever judged";
    std::vector<bool> used(keys, false);
    for (int key : code) {
        // The negative test comes before the cast, since -1 as a size_t would be a huge number.
        // Past this line the key is a valid index into used.
        if (key < 0 || static_cast<size_t>(key) >= keys)
            return "there is no key " + std::to_string(key) + " (the keys are 0 to " + std::to_string(keys - 1) + ")";
        if (used[static_cast<size_t>(key)])
            return "key " + std::to_string(key) + " comes twice, but a pressed key stays down until the code is judged";
        used[static_cast<size_t>(key)] = true;
    }
    return "";
}

std::string ShowCode(const std::vector<int>& code) {
    std::string shown;
    for (int key : code) shown += (shown.empty() ? "" : " ") + std::to_string(key);
    return shown;
}

// LeversReach depends on this test: it indexes each lever by the positions of the code and
// subtracts '0', so code and levers must have the same length and hold digits only.
bool AllDigits(const std::string& text, size_t count) {
    return text.size() == count && text.find_first_not_of("0123456789") == std::string::npos;
}

// Every row of digits the levers reach from all zeros (a digit past
// maxNumber becomes 0), searched in full.
bool LeversReach(const std::vector<std::string>& levers, const std::string& code, int maxNumber) {
    // A row enters seen when it is queued, not when it is taken out, so no row is queued twice.
    // The rows are finite in number, so the search ends even when the levers lead round in
    // circles.
    std::set<std::string> seen = {std::string(code.size(), '0')};
    std::queue<std::string> next;
    next.push(*seen.begin());
    while (!next.empty()) {
        // Copied rather than referenced, because pop destroys the front element.
        const std::string row = next.front();
        next.pop();
        if (row == code) return true;
        for (const std::string& lever : levers) {
            std::string moved = row;
            for (size_t i = 0; i < row.size(); ++i) {
                // Each drum moves by itself with no carry, and an overshoot drops to 0 instead of
                // wrapping round: with maxNumber 5, a drum at 4 moved by 3 gives 7 and so shows 0,
                // not 1.
                int digit = (row[i] - '0') + (lever[i] - '0');
                moved[i] = static_cast<char>('0' + (digit > maxNumber ? 0 : digit));
            }
            if (seen.insert(moved).second) next.push(moved);
        }
    }
    return false;
}

// Rows of more drums than this are not searched: 10^6 rows at most.
constexpr size_t kMostDrumsSearched = 6;

}  // namespace

TW_EVENT_CHECK(SafeLock) {
    const std::set<int> dial = IntsBoundTo(event, "OnEnterNumber");
    for (size_t i = 0; i < event.answers.size(); ++i) {
        const std::string why = WhyNotDialled(event.answers[i], dial);
        if (!why.empty())
            check.Problem(event, "answers[" + std::to_string(i) + "]", CannotBeEntered(event.answers[i], why));
    }
}

TW_EVENT_CHECK(DisplacementDigitalLock) {
    // The smaller of the two counts, so a code may name only keys that have a transform in the
    // template and lie within the lock's own limit.
    const size_t keys = std::min<size_t>(DisplacementDigitalLock::kKeys, event.answerRectTransforms.size());
    const std::string why = WhyNotPressed(event.completeTargets, keys);
    if (!why.empty())
        check.Problem(event, "completeTargets", CannotBeEntered(ShowCode(event.completeTargets), why));
}

TW_EVENT_CHECK(FourDigitPuzzle) {
    const size_t drums = event.DeviceNumbers.size();
    const std::string drumsAre = "the machine has " + std::to_string(drums) + " drums of one digit each";
    // A code of the wrong length or with other characters ends the rule here, before the search
    // could index levers by its positions.
    if (!AllDigits(event.completeNumber, drums)) {
        check.Problem(event, "completeNumber", CannotBeEntered(event.completeNumber, drumsAre));
        return;
    }
    std::vector<std::string> levers;
    bool leversRead = true;
    for (int k : IntsBoundTo(event, "OnOpenrationBtn")) {
        const std::string field = "OpenrationBtnTexts[" + std::to_string(k) + "]";
        // The index comes from the template's bindings, so its range is tested before the list is
        // read; a bad index and an empty reference both end up as a null label.
        const tw::Label* label =
            k >= 0 && static_cast<size_t>(k) < event.OpenrationBtnTexts.size() ? event.OpenrationBtnTexts[k].Get() : nullptr;
        if (!label) {
            check.Problem(event, field, "a lever is bound to it, but there is no label");
            leversRead = false;
        } else if (!AllDigits(label->text, drums)) {
            check.Problem(event, field, tw::Quoted(label->text) + " is not a lever's digits: " + drumsAre);
            leversRead = false;
        } else {
            levers.push_back(label->text);
        }
    }
    // The search runs only when each bound lever was read: with one left out, a code that needs it
    // would be reported as unreachable, on top of the problem already given for that lever. With
    // more drums than the limit the code passes unsearched.
    if (leversRead && drums <= kMostDrumsSearched && !LeversReach(levers, event.completeNumber, event.maxNumber))
        check.Problem(event, "completeNumber",
                      CannotBeEntered(event.completeNumber, "no presses of the levers reach it from all zeros"));
}
