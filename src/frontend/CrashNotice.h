// The home screen's word after a crash: when this start found a crash
// report of an earlier run (CrashReports::NoticeNewReports), a confirm box
// tells the player the game stopped last time and where the report is.
// Once a run: the note is taken when shown.
#pragma once

// Shows the box when there is a note to show; nothing otherwise.
void ShowCrashNotice();
