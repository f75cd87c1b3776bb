// The lock panels of numbers, patterns, words and pictures over the fixture
// level: the game's lock templates and terms as LampsAndKeysFixture lays
// them, these locks' terms too, and what the sound effects were asked.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "support/lamps_and_keys_fixture.h"

class LockFixture : public LampsAndKeysFixture {
protected:
    static void SetUpTestSuite();

    // The sound effects asked for so far ("play Audio/Answer_Error", ...).
    static std::vector<std::string> EffectsPlayed();
    // How many times that effect was asked for.
    static int TimesPlayed(const std::string& effect);

    // The lock T of the template `name` (see MakeLock), replying the fixture
    // level's "I_Look_Lamp" when solved; not yet opened.
    template <class T>
    T& LampLock(const std::string& name) {
        T& lock = MakeLock<T>(name);
        lock.replyAnswer = "I_Look_Lamp";
        return lock;
    }
    // Opens the lock as the hub does and plays until its panel has opened.
    void OpenAndSettle(EventBase& lock) {
        Open(lock);
        Seconds(0.3f);
    }
    // LampLock, opened (OpenAndSettle).
    template <class T>
    T& OpenLampLock(const std::string& name) {
        T& lock = LampLock<T>(name);
        OpenAndSettle(lock);
        return lock;
    }
};
