#include "levels/LookCeilingEvent.h"

#include "engine/GameSystem.h"
#include "levels/ScriptedEvent.h"
#include "platform/core/node.h"

TW_REGISTER(LookCeilingEvent, EventBase) {}

namespace {

constexpr const char* kCeilingLit = "Open";
constexpr const char* kCeilingUnlit = "Close";
constexpr const char* kCeilingNothing = "1_3_LookCeiling_Nothing";

std::string FilmTerm(const std::string& film) {
    if (film == "One" || film == "Two" || film == "Three") return "1_3_LookCeiling_NegativeFilm" + film;
    return kCeilingNothing;
}

}  // namespace

std::string LookCeilingEvent::CeilingTerm(const GameSystem& hub) {
    const std::string light = hub.GetEventData(kSwitch);
    const std::string flashlight = hub.GetEventData(kFlashlight);
    const std::string film = hub.GetEventData(kFilm);
    const bool flashlightOn = flashlight == kCeilingLit;
    const bool flashlightOff = flashlight.empty() || flashlight == kCeilingUnlit;
    if (light == kCeilingLit) return flashlightOn && !film.empty() ? "1_3_LookCeiling_SwitchOpen" : kCeilingNothing;
    if (light == kCeilingUnlit && flashlightOff) return "1_3_LookCeiling_Dark";
    if (light == kCeilingUnlit && flashlightOn) return FilmTerm(film);
    return kCeilingNothing;
}

// The look leaves nothing open behind it: an object left under the canvas
// would stand there as an open event for the rest of the level.
void LookCeilingEvent::M_Init(bool isLoadGame) {
    Scripted::ShowText(*gameSystem, CeilingTerm(*gameSystem), isLoadGame);
    GetNode().Remove();
}
