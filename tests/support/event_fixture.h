// Events over the fixture level (see level_fixture.h), with the game's lock
// frame templates and terms, and the event fixtures of
// tests/fixtures/events/content laid over it. Events are made from code or
// from those templates and started as the hub starts them.
#pragma once

#include <string>

#include "engine/EventBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/node.h"
#include "support/level_fixture.h"

class EventFixture : public LevelFixture {
protected:
    static void SetUpTestSuite();

    // Starts the fixture level (new) and clears what starting it logged.
    void SetUp() override;

    // A new event object under the level's canvas carrying an event of
    // type T after the two scale tweens a lock opens and closes with.
    template <class T>
    T& MakeEvent(const std::string& name = "Lock") {
        tw::Node* node = tw::Node::Create(name, Hub().GetCanvasTransform());
        node->AddComponent<UTweenScale>();
        node->AddComponent<UTweenScale>()->SetEnabled(false);
        return *node->AddComponent<T>();
    }
    // The event of a template, made under the canvas (null if it fails).
    EventBase* MakeFromTemplate(const std::string& path);
    // EventBase::Init with the level's hub.
    void Open(EventBase& event, bool isLoadGame = false) { event.Init(&Hub(), isLoadGame); }
    // Opens a lock whose card is held already: it opens no panel, is gone
    // at once, and the result panel types "Already open.".
    void ExpectAlreadyOpen(EventBase& lock);

    // The level save: ",key,key..." of every reply whose outcome reached
    // its save step.
    static std::string SavedReplies();
};
