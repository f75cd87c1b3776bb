// The exchange board: each answer reads as the places of the four pieces,
// each on a place of its own, and as one arrangement only: the places are
// joined without a separator, so "10910" is both 1 0 9 10 and 10 9 1 0.
// (The pieces reach every arrangement of the board from the start.)
#include <algorithm>
#include <string_view>

#include "check/EventCheck.h"
#include "events/GraphicsExchange.h"
#include "platform/core/quoted.h"

namespace {

using Arrangement = std::array<int, GraphicsExchange::kPieces>;

// Every way the entry reads as four distinct places of the board.
void Readings(std::string_view entry, Arrangement& places, size_t piece, std::vector<Arrangement>& out) {
    if (piece == places.size()) {
        if (entry.empty()) out.push_back(places);
        return;
    }
    for (size_t length = 1; length <= 2 && length <= entry.size(); ++length) {
        if (length == 2 && entry[0] == '0') break;
        int place = 0;
        bool digits = true;
        for (size_t i = 0; i < length; ++i) {
            digits = digits && entry[i] >= '0' && entry[i] <= '9';
            place = place * 10 + (entry[i] - '0');
        }
        if (!digits || place >= GraphicsExchange::kPlaces) continue;
        if (std::find(places.begin(), places.begin() + static_cast<long>(piece), place) != places.begin() + static_cast<long>(piece))
            continue;
        places[piece] = place;
        Readings(entry.substr(length), places, piece + 1, out);
    }
}

std::string Show(const Arrangement& places) {
    std::string shown;
    for (int place : places) shown += (shown.empty() ? "" : " ") + std::to_string(place);
    return shown;
}

}  // namespace

TW_EVENT_CHECK(GraphicsExchange) {
    for (size_t i = 0; i < event.answers.size(); ++i) {
        const std::string& entry = event.answers[i];
        const std::string field = "answers[" + std::to_string(i) + "]";
        std::vector<Arrangement> readings;
        Arrangement places{};
        Readings(entry, places, 0, readings);
        if (readings.empty())
            check.Problem(event, field, tw::Quoted(entry) + " cannot be entered: it is not the places (0 to 10) of "
                                                            "the four pieces, each on its own place");
        else if (readings.size() > 1)
            check.Problem(event, field, tw::Quoted(entry) + " opens the board at " + Show(readings[0]) + " and at " +
                                            Show(readings[1]) + ": the places are joined without a separator");
    }
}
