// LevelEntry: going straight into a level, for the command line
// (`triword --level S-L [--continue]`) and for tests.
#pragma once

#include <string>
#include <string_view>

#include "frontend/Game.h"  // kLevelSceneName


// Reads "S-L" (series and level, both from 1) into the two numbers; false
// when the text is not of that form.
bool ParseLevelOption(std::string_view text, int& series, int& level);

// What keeps level `level` of series `series` from being continued: ""
// when the record's level save is that level's, else a sentence naming
// what the record holds instead (no level save, or the save of another
// level). Reads the record (PlayerData::Create) and writes nothing.
std::string WhyNotContinuable(int series, int level);

// Makes level `level` of series `series` the current level (GameData),
// new or continued. Continuing needs the record to hold that level's save
// (WhyNotContinuable): when it does not, nothing changes, the reason is
// logged and the result is false, for a new game would wipe the save of
// the level the player left.
bool SetCurrentLevel(int series, int level, bool continueSave);

// SetCurrentLevel, then asks for the level scene (it loads at the end of
// the frame); nothing is loaded when SetCurrentLevel refuses.
void EnterLevel(int series, int level, bool continueSave);
