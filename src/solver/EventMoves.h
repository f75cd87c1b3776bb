// EventMoves: what the level solver may do with an event opened over a
// level, registered by the event's class name. A lock offers the entries
// that solve it (its template's answers); a board, the moves its own search
// finds. "Leave it closed" is always a move too. An event of a class that
// registered nothing simply runs as in play (combined and scripted events);
// if it then stays open, the solver closes it unplayed and says so.
//
// A class inherits the moves of its nearest registered base, so a lock
// class that builds its entry like its base needs no registration of its
// own. Registrations are made from src/solver/ (the events cannot see the
// solver), at start-up:
//
//   [[maybe_unused]] const bool registered = RegisterEventMoves("SafeLock", {
//       .entries = [](EventBase& e) { ... one PanelEntry per accepted answer ... },
//   });
//
// The same table knows which classes end a level (the solver's goals) and
// which read the hub's previous reply (so the solver tells states apart by
// it too).
#pragma once

#include <functional>
#include <string>
#include <vector>

class EventBase;

namespace tw {
struct TypeInfo;
}

// One entry a player can make on an open panel.
struct PanelEntry {
    std::string label;  // what the player enters, as the solver prints it ("1234")
    // Makes the entry on the live panel as the player would (the lock then
    // judges it and, when right, sends its reply and closes).
    std::function<void(EventBase&)> enter;
};

struct EventMoves {
    // The entries worth trying on this panel, read from its template data.
    std::function<std::vector<PanelEntry>(EventBase&)> entries = {};
    // Closes the panel unsolved, as its close button does; unset: the
    // panel's object is removed.
    std::function<void(EventBase&)> leave = {};
};

// Registers the moves of the class named `typeName`; a later registration
// of the same name replaces the earlier one. Returns true, so that it can
// initialise a static.
bool RegisterEventMoves(const std::string& typeName, EventMoves moves);
// The moves of this class or of its nearest registered base; null when none.
const EventMoves* FindEventMoves(const tw::TypeInfo& type);

// A component of this class appearing in the level ends it: `what` names
// the goal for the solver's report ("end screen").
bool RegisterGoal(const std::string& typeName, const std::string& what);
// What reaching this class (or a registered base) means; "" when it is no goal.
std::string GoalOf(const tw::TypeInfo& type);

// The class reads GameSystem::GetPreReplyAnswer, so two states of a level
// that uses it differ by the previous reply too.
bool RegisterPreviousReplyReader(const std::string& typeName);
bool ReadsPreviousReply(const std::string& typeName);
