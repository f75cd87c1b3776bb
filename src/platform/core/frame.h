// The frame loop. One frame, in this order:
//   0. posted      work handed to the main thread (MainThread::Post) runs
//   1. input       pointer and key events are handed to their targets
//   2. update      Start (first time) and Update of every active component
//   3. routines    calls by name that are due, then routines that are due
//   4. late update LateUpdate of every active component (the tweens)
//   5. layout      layout groups place their children
//   6. draw        the draw list is built and handed to the backend
//   7. end         a requested scene change happens; removed objects are freed
// Components are visited in tree order: roots in order, each object before
// its children, components in the order they were added. Objects created
// during a pass join from the next pass on.
#pragma once

#include <limits>

namespace tw {

class DrawList;

class Frame {
public:
    // Runs one frame that lasted `realDelta` seconds of real time.
    static void Run(float realDelta);
    // The draw list of the last frame.
    static const DrawList& LastDrawList();
    // Real seconds from now until the game needs its next frame when no
    // input comes: 0 while something animates (it marked the frame busy, a
    // routine waits for the next frame, work is posted to the main thread),
    // else the time to the nearest routine wait or call by name, and kNever
    // when nothing changes without input. A backend may sleep that long,
    // and then hands the time it slept to Time::PassIdle.
    static double NextWakeIn();
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // Anything that keeps animating marks the frame busy (tweens, typing).
    static void MarkBusy();
    // An animation that never ends by design (a spinning ornament) marks
    // the frame decorated instead: the window keeps drawing it, but a wait
    // for the game to come to rest does not wait for it.
    static void MarkDecorated();
    // As NextWakeIn, but decoration does not count: kNever once nothing
    // but decoration moves and nothing is due. What a headless player
    // waits for after a move.
    static double NextChangeIn();
    // Ends everything: scene, routines, time (tests, shutdown).
    static void Reset();
};

}  // namespace tw
