// The pattern locks: each answer can be drawn through the plate's dots (dot
// numbers that exist, no dot twice) or turned on the four tiles; the tiles
// read "DeviceStatus" as flag bits.
#include <string_view>

#include "check/EventCheck.h"
#include "events/GraphicLock.h"
#include "events/GraphicLock2x2.h"
#include "platform/core/node.h"
#include "platform/core/quoted.h"

namespace {

// The dots the lock finds when it opens: those under the group whose
// objects are all active (the template is checked asleep).
int DotsUnder(const tw::Node& group) {
    int dots = 0;
    group.VisitSubtree(true, [&](const tw::Node& node) {
        for (const tw::Node* at = &node; at != &group; at = at->Parent())
            if (!at->ActiveSelf()) return;
        if (group.ActiveSelf() && node.GetComponent<GraphicLock_Item>()) ++dots;
    });
    return dots;
}

// Whether `entry` is the dot numbers of a drawing joined, each dot below
// `dots`; with `distinct`, no dot twice.
bool Splits(std::string_view entry, int dots, bool distinct, std::vector<bool>& used) {
    if (entry.empty()) return true;
    int number = 0;
    for (size_t length = 1; length <= entry.size(); ++length) {
        const char c = entry[length - 1];
        if (c < '0' || c > '9' || (length > 1 && entry[0] == '0')) return false;
        number = number * 10 + (c - '0');
        if (number >= dots) return false;
        if (distinct && used[static_cast<size_t>(number)]) continue;
        used[static_cast<size_t>(number)] = true;
        const bool rest = Splits(entry.substr(length), dots, distinct, used);
        used[static_cast<size_t>(number)] = false;
        if (rest) return true;
    }
    return false;
}

std::string WhyNotDrawn(const std::string& entry, int dots) {
    std::vector<bool> used(static_cast<size_t>(dots), false);
    if (!Splits(entry, dots, false, used))
        return "the plate's dots are " + (dots > 0 ? "0 to " + std::to_string(dots - 1) : std::string("none"));
    if (!Splits(entry, dots, true, used)) return "it passes a dot twice, but a dot in the line is not added again";
    return "";
}

}  // namespace

TW_EVENT_CHECK(GraphicLock) {
    const int dots = event.pointGroup ? DotsUnder(*event.pointGroup) : 0;
    for (size_t i = 0; i < event.answers.size(); ++i) {
        const std::string why = WhyNotDrawn(event.answers[i], dots);
        if (!why.empty())
            check.Problem(event, "answers[" + std::to_string(i) + "]",
                          tw::Quoted(event.answers[i]) + " cannot be entered: " + why);
    }
}

TW_EVENT_CHECK(GraphicLock2x2) {
    check.UsesDeviceStatus(event, "DeviceStatus", DeviceStatusUse::Flags);
    for (size_t i = 0; i < event.answers.size(); ++i) {
        const std::string& entry = event.answers[i];
        if (entry.size() != GraphicLock2x2::kTiles || entry.find_first_not_of("0123") != std::string::npos)
            check.Problem(event, "answers[" + std::to_string(i) + "]",
                          tw::Quoted(entry) + " cannot be entered: the entry is the 4 tiles' angles, each 0 to 3 "
                                              "quarter turns");
    }
}
