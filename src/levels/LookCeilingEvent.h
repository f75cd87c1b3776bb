// LookCeilingEvent: looking at the darkroom's ceiling (level 3 of series
// 1). What is up there depends on three level variables that the room's
// own events write: the room light "Switch" ("Open"/"Close"), the
// "Flashlight" ("Open"/"Close", unset until first touched) and the film
// negative in the flashlight, "NegativeFilmOnePutInFlashlight" ("One",
// "Two", "Three", unset). A lit flashlight with a film, in a dark room,
// throws that film onto the ceiling:
//
//   Switch  Flashlight     film        text
//   Open    Open           none        "1_3_LookCeiling_Nothing"
//   Open    Open           any         "1_3_LookCeiling_SwitchOpen"
//   Open    Close or none  any         "1_3_LookCeiling_Nothing"
//   Close   Close or none  any         "1_3_LookCeiling_Dark"
//   Close   Open           One/Two/Three  "1_3_LookCeiling_NegativeFilm<film>"
//   anything else                      "1_3_LookCeiling_Nothing"
//
// The look shows its text and the event removes its object; while a saved
// level is replayed it shows nothing.
#pragma once

#include <string>

#include "engine/EventBase.h"

class GameSystem;

class LookCeilingEvent : public EventBase {
    TW_COMPONENT(LookCeilingEvent)
public:
    static constexpr const char* kSwitch = "Switch";
    static constexpr const char* kFlashlight = "Flashlight";
    static constexpr const char* kFilm = "NegativeFilmOnePutInFlashlight";

    // The term of what the ceiling shows under the hub's variables now.
    static std::string CeilingTerm(const GameSystem& hub);

protected:
    void M_Init(bool isLoadGame) override;
};
