// EventBase: what every event shares. An event is a panel (a lock, a
// puzzle, a scripted scene, an ending) made from an object template and
// opened over the level by the level hub, which starts it with Init. While
// a saved level is replayed, only events whose template sets
// loadGameExcute run; the others remove themselves unseen.
//
// An event owns its object and everything under it, and ends by removing
// its object; what it asked of the hub (replies, result texts) runs on as
// the hub's own routines.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameSystem;

class EventBase : public tw::Component {
    TW_COMPONENT(EventBase)
public:
    // The level hub; set by Init, unset for an event dropped in a replay.
    tw::Ref<GameSystem> gameSystem;
    // Template data: the event also runs while a saved level is replayed.
    bool loadGameExcute = false;

    // Starts the event for `p_GameSystem`. During a replay (isLoadGame) an
    // event without loadGameExcute removes its object and M_Init is not
    // called; otherwise the hub is remembered and M_Init(isLoadGame) runs.
    void Init(GameSystem* p_GameSystem, bool isLoadGame);

protected:
    // The event's own start; every event class overrides it.
    virtual void M_Init(bool isLoadGame);
};
