// The switch grids, the nine keys and the telegraph key over the fixture
// level (see event_fixture.h): the game's own templates of
// Templates/Game/Event/Public/ and their terms, laid over the fixture's
// content. A test makes a lock from its template and opens it as the hub
// does; its replies are set to keys of the fixture level's answer table.
#pragma once

#include <string>

#include "platform/core/node.h"
#include "support/event_fixture.h"

class LampsAndKeysFixture : public EventFixture {
protected:
    static void SetUpTestSuite();

    // The event T of the game's template Templates/Game/Event/Public/<name>,
    // made under the level's canvas (not yet opened).
    template <class T>
    T& MakeLock(const std::string& name) {
        EventBase* event = MakeFromTemplate("Templates/Game/Event/Public/" + name);
        T* lock = dynamic_cast<T*>(event);
        if (!lock) ADD_FAILURE() << "no " << name << " lock";
        return *lock;
    }
    // The object at `path` under the lock's object (the test fails, by an
    // exception, when there is none).
    static tw::Node& Part(const tw::Component& lock, const std::string& path);
};
