// Placeholder until the settings file lands.
#include "services/GameSettings.h"

std::string GameSettings::Link(std::string_view) { return {}; }
bool GameSettings::OpenLink(std::string_view) { return false; }
