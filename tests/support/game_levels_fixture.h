// The level scene on the game's own levels: a copy of the game's content
// with the scripted-event fixtures of tests/fixtures/levels/content (a
// paper read on level 9-3) laid over it, in a temporary folder. The
// scripted events are tested on the templates the game ships, over the
// level they were written for.
#pragma once

#include <string>

#include "engine/EventBase.h"
#include "platform/core/node.h"
#include "support/level_fixture.h"

class GameLevelsFixture : public LevelFixture {
protected:
    static void SetUpTestSuite();

    // Loads level series-level and plays until it takes input, the start
    // text skipped.
    bool StartGameLevel(int series, int level, bool newGame = true);
    // Takes every word out of the slots, then makes the reply of the three
    // cards and plays until its outcome has settled.
    void Say(const std::string& a, const std::string& b, const std::string& c);
    // Opens the event template at `path` over the level as the hub opens
    // any event; null unless it is open and of class T.
    template <class T>
    T* OpenPanel(const std::string& path) {
        EventBase* event = Hub().OpenEventTemplate(path, false);
        return event && !event->GetNode().Removed() ? dynamic_cast<T*>(event) : nullptr;
    }
    // The level save: ",key,key...".
    static std::string SavedReplies();
};
