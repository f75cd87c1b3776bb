// The boiler, the relay board, the puzzle cube, the rating prompt and the
// screen blur over the fixture level (see event_fixture.h): the game's own
// templates of Templates/Game/Event/Public/, their terms, the end screen's
// terms and the settings file (the store page), laid over the fixture's
// content. A test makes an event from its template and opens it as the hub
// does; replies are set to keys of the fixture level's answer table.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/math.h"
#include "platform/core/node.h"
#include "support/event_fixture.h"

class MechanismsFixture : public EventFixture {
protected:
    static void SetUpTestSuite();

    // The event T of the game's template Templates/Game/Event/Public/<name>,
    // made under the level's canvas (not yet opened; the test fails when
    // the template makes no T).
    template <class T>
    T& MakeBoard(const std::string& name) {
        T* board = dynamic_cast<T*>(MakeFromTemplate("Templates/Game/Event/Public/" + name));
        if (!board) throw std::runtime_error("no " + name + " board");
        return *board;
    }
    // The object at `path` under the component's object (the test fails, by
    // an exception, when there is none).
    static tw::Node& Part(const tw::Component& owner, const std::string& path);
    // A finger pressed on the object's centre, or lifted where it is; a
    // frame runs after each.
    static void PressOn(tw::Node& node);
    static void Lift();
};
