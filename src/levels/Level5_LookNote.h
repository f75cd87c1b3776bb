// Level5_LookNote: the note found in the secret room (level 5 of series
// 1), a panel that shows the note laid out in its template. It is a judging
// lock that never judges: it opens with the lock's opening tween, closes
// through the lock's close button, and, when the player already holds its
// completion card, says "Game_IsOpened" and closes at once.
#pragma once

#include "events/Password_Base.h"

class Level5_LookNote : public Password_Base {
    TW_COMPONENT(Level5_LookNote)
};
