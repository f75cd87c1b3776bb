// How the simulated advert services report: every event goes through the
// main thread's queue and comes out at the start of a frame, as the events
// of a library running beside the game would once handed over.
#pragma once

#include <functional>

namespace tw::ads {

// Hands `event` out at the start of the first frame at least `delay`
// seconds of real time from now (the next frame for 0). Main thread only.
void Deliver(float delay, std::function<void()> event);

}  // namespace tw::ads
