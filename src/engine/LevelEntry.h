// LevelEntry: going straight into a level, for the command line
// (`triword --level S-L [--continue]`) and for tests.
#pragma once

#include <string>
#include <string_view>

#include "frontend/Game.h"  // kLevelSceneName


// Reads "S-L" (series and level, both from 1) into the two numbers; false
// when the text is not of that form.
bool ParseLevelOption(std::string_view text, int& series, int& level);

// Makes level `level` of series `series` the current level (GameData),
// new or continued. Continuing when the level save belongs to another
// level (or there is none) is reported and starts the level new, since the
// save's replies would not fit this level's tables.
void SetCurrentLevel(int series, int level, bool continueSave);

// SetCurrentLevel, then asks for the level scene (it loads at the end of
// the frame).
void EnterLevel(int series, int level, bool continueSave);
