// The game's lock panels over the fixture level (see event_fixture.h): every
// template of the game's Templates/Game/Event/Public and the locks' terms
// are laid over the fixture content, so tests open the shipped panels.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/event_fixture.h"

class LockFixture : public EventFixture {
protected:
    static void SetUpTestSuite();

    // The shipped template Templates/Game/Event/Public/<name>, made under the
    // canvas; its event as T (null when the template fails or has none).
    template <class T>
    T* MakeLock(const std::string& name) {
        return dynamic_cast<T*>(MakeFromTemplate("Templates/Game/Event/Public/" + name));
    }
    // The sound effects asked for so far ("play Audio/Answer_Error", ...).
    static std::vector<std::string> EffectsPlayed();
    // How many times that effect was asked for.
    static int TimesPlayed(const std::string& effect);
};

// The two ways a lock meets a replay of a continued level.
struct LockReplayCase {
    const char* name;
    bool loadGameExcute;  // the template's flag: the lock also runs in a replay
};
inline auto LockReplayCases() {
    return ::testing::Values(LockReplayCase{"WithoutLoadGameExcute", false},
                             LockReplayCase{"WithLoadGameExcute", true});
}
