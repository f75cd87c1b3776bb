// MainThread: the hand-over point for work that must run on the game's main
// thread. Outside services (advert libraries, say) may report from threads
// of their own; whatever touches game state is posted here and runs at the
// start of the next frame, before input, in the order it was posted.
#pragma once

#include <functional>

namespace tw {

class MainThread {
public:
    // Queues `task` for the start of the next frame. Safe from any thread;
    // a task posted while the queue is being drained waits for the frame
    // after.
    static void Post(std::function<void()> task);
    // Whether the caller runs on the game's main thread (the thread that
    // started the program).
    static bool IsMainThread();
    // Runs `task` now when called on the main thread, else posts it.
    static void RunOnMain(std::function<void()> task);

    // --- for the frame loop and the backends ---
    // Whether tasks wait for the next frame.
    static bool HasQueued();
    // Called after every Post from another thread, on that thread: a
    // backend that sleeps until its next event installs one that wakes it
    // (nullptr: none).
    static void InstallWaker(void (*wake)());
    // Runs every task posted before this call. A task that throws is
    // logged and the others still run.
    static void Drain();
    // Drops every queued task (Frame::Reset).
    static void Clear();
};

}  // namespace tw
