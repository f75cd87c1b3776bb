#include "solver/EventMoves.h"

#include <map>
#include <set>

#include "platform/core/reflect.h"

namespace {

// Function-local tables: registrations run from other files' static
// initialisers, in no fixed order.
std::map<std::string, EventMoves>& MovesByType() {
    static std::map<std::string, EventMoves> table;
    return table;
}

std::map<std::string, std::string>& GoalsByType() {
    static std::map<std::string, std::string> table;
    return table;
}

std::set<std::string>& PreviousReplyReaders() {
    static std::set<std::string> table;
    return table;
}

// The entry of `type` or of its nearest base in `table`, or null.
template <class Table>
const typename Table::mapped_type* NearestRegistered(const Table& table, const tw::TypeInfo& type) {
    for (const tw::TypeInfo* t = &type; t; t = t->base) {
        auto found = table.find(t->name);
        if (found != table.end()) return &found->second;
    }
    return nullptr;
}

// The level ends of the game. The character choice of series 1 is a panel
// shown from the hall; once the hall is open, the choice is a tap away.
[[maybe_unused]] const bool kGameGoals =
    RegisterGoal("GameEnd", "end screen") && RegisterGoal("StoryEnd", "story ending") &&
    RegisterGoal("Rating", "rating prompt") && RegisterGoal("Level6_LookHall", "character choice") &&
    RegisterGoal("Level6_ChooseCharacter", "character choice");

// The combined step that answers by the previous reply.
[[maybe_unused]] const bool kGameReaders = RegisterPreviousReplyReader("JudgePreAnswerEvent");

}  // namespace

bool RegisterEventMoves(const std::string& typeName, EventMoves moves) {
    MovesByType()[typeName] = std::move(moves);
    return true;
}

const EventMoves* FindEventMoves(const tw::TypeInfo& type) { return NearestRegistered(MovesByType(), type); }

bool RegisterGoal(const std::string& typeName, const std::string& what) {
    GoalsByType()[typeName] = what;
    return true;
}

std::string GoalOf(const tw::TypeInfo& type) {
    const std::string* what = NearestRegistered(GoalsByType(), type);
    return what ? *what : std::string();
}

bool RegisterPreviousReplyReader(const std::string& typeName) {
    PreviousReplyReaders().insert(typeName);
    return true;
}

bool ReadsPreviousReply(const std::string& typeName) { return PreviousReplyReaders().contains(typeName); }
