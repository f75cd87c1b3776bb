// The system services the SDL backend fills in for the core, beside the
// screen and the sound: where the per-user data folder is, and opening an
// address in the system's browser or mail program.
#pragma once

namespace tw {

// SDL's per-user preference folder for Triword becomes the default data
// folder (before the first use of the data folder).
void InstallSdlPerUserFolder();
// Accepted addresses are opened through SDL (a window's run; headless runs
// leave it out and open nothing).
void InstallSdlOpener();

}  // namespace tw
