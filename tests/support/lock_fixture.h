// The lock panels of numbers, patterns, words and pictures over the fixture
// level: the game's lock templates and terms as LampsAndKeysFixture lays
// them, these locks' terms too, and what the sound effects were asked.
#pragma once

#include <string>
#include <vector>

#include "support/lamps_and_keys_fixture.h"

class LockFixture : public LampsAndKeysFixture {
protected:
    static void SetUpTestSuite();

    // The sound effects asked for so far ("play Audio/Answer_Error", ...).
    static std::vector<std::string> EffectsPlayed();
    // How many times that effect was asked for.
    static int TimesPlayed(const std::string& effect);
};
