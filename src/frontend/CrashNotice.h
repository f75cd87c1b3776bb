// The home screen's word after a crash: when this start found a crash
// report of an earlier run (CrashReports::NoticeNewReports), a confirm box
// tells the player the game stopped last time and where the report is.
// Once a run: the note is taken when shown.
#pragma once

#include "frontend/PopMessage.h"

// Shows the box when there is a note to show; `then` (may be empty) runs
// when the box is answered, or at once when there is none, so another box
// can follow it.
void ShowCrashNotice(PopMessage::ConfirmCallBack then);
