// Event classes offer the solver their moves by name; a class without a
// registration of its own takes its nearest registered base's.
#include "solver/EventMoves.h"

#include <gtest/gtest.h>

#include "engine/EventBase.h"
#include "engine/GameEnd.h"
#include "engine/StoryEnd.h"

namespace {

// Sets up a small tree of event classes, each naming its parent when registered, and gives moves
// to the base and to one of its two children. Looking moves up by type then shows how far the
// search climbs. Each offer carries a label that tells whose moves were found.
class MovesBaseLock : public EventBase {
    TW_COMPONENT(MovesBaseLock)
};
class MovesPlainLock : public MovesBaseLock {
    TW_COMPONENT(MovesPlainLock)
};
class MovesOwnLock : public MovesBaseLock {
    TW_COMPONENT(MovesOwnLock)
};

}  // namespace

TW_REGISTER(MovesBaseLock, EventBase) {}
TW_REGISTER(MovesPlainLock, MovesBaseLock) {}
TW_REGISTER(MovesOwnLock, MovesBaseLock) {}

namespace {

EventMoves Offering(const std::string& label) {
    // The label is captured by copy, because the function outlives this call.
    return {.entries = [label](EventBase&) { return std::vector<PanelEntry>{{label, [](EventBase&) {}}}; }};
}

std::string FirstEntry(const tw::TypeInfo& type) {
    const EventMoves* moves = FindEventMoves(type);
    if (!moves) return "(none)";
    // The offers here ignore the event they are given, so one plain lock serves for every type.
    MovesPlainLock any;
    return moves->entries(any).at(0).label;
}

TEST(EventMovesTest, AClassTakesTheMovesOfItsNearestRegisteredBase) {
    RegisterEventMoves("MovesBaseLock", Offering("base"));
    RegisterEventMoves("MovesOwnLock", Offering("own"));
    EXPECT_EQ(FirstEntry(MovesPlainLock::StaticType()), "base");
    EXPECT_EQ(FirstEntry(MovesOwnLock::StaticType()), "own");
    // The search goes only upwards: moves registered for a derived class do not reach its parent.
    EXPECT_EQ(FirstEntry(EventBase::StaticType()), "(none)");
}

TEST(EventMovesTest, TheGameEndsAreGoalsAndOtherEventsAreNot) {
    EXPECT_EQ(GoalOf(GameEnd::StaticType()), "end screen");
    EXPECT_EQ(GoalOf(StoryEnd::StaticType()), "story ending");
    // An empty string stands for no goal.
    EXPECT_EQ(GoalOf(EventBase::StaticType()), "");
    EXPECT_TRUE(ReadsPreviousReply("JudgePreAnswerEvent"));
    EXPECT_FALSE(ReadsPreviousReply("JudgeAnswerEvent"));
}

}  // namespace
