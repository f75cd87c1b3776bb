// Routines: behaviour that spans frames, written as C++20 coroutines.
//
//   Routine Card::IE_FadeOut() {
//       for (float t = 0.5f; t > 0; t -= Time::DeltaTime()) {
//           SetAlpha(t / 0.5f);
//           co_await NextFrame{};
//       }
//   }
//   StartRoutine(IE_FadeOut());
//
// Rules:
// - Calling a routine function only makes the routine; StartRoutine runs its
//   first step at once, inside the call, up to its first wait.
// - It resumes in the routine phase of a later frame: after one frame
//   (NextFrame), after seconds of game time (WaitSeconds) or real time
//   (WaitRealSeconds), or when another routine has ended (co_await a
//   RoutineHandle, or co_await a Routine, which starts it under the same
//   owner and waits for it). A wait for a routine also ends when that
//   routine is stopped.
// - A routine ends when it returns, when it is stopped, or when its owner's
//   object is removed or made inactive; its frame, and whatever it holds,
//   is destroyed then.
// - Routines due in the same frame resume in the order they were started.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace tw {

class Component;

// No routine record: the end of the scheduler's internal lists.
inline constexpr uint32_t kNoRoutine = UINT32_MAX;

struct NextFrame {};
struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };

// Names a started routine. Stays valid (and reads as not running) after the
// routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool Running() const;
    explicit operator bool() const { return Running(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    friend class Routine;
    explicit RoutineHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: no routine
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        uint32_t record = 0;  // index of its record in the scheduler
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Wait {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Wait await_transform(NextFrame);
        Wait await_transform(WaitSeconds);
        Wait await_transform(WaitRealSeconds);
        Wait await_transform(RoutineHandle);
        Wait await_transform(Routine&& nested);
    };

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// Runs every routine of the game. One instance, owned by the frame loop.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component& owner);
    // The routine phase of a frame: resume every routine that is due.
    static void RunDue();
    static bool IsRunning(RoutineHandle handle);
    static unsigned Count();
    // Any routine that waits on time or frames (not only on other routines)?
    static bool AnyWaitingOnTime();
    // Real seconds until the first routine is due: 0 when one waits for the
    // next frame, infinity when every one waits for another routine.
    static double NextWakeIn();
    static void Clear();
    // The first of an owner's routines (kNoRoutine: none), so that stopping
    // an owner's routines walks only those, and objects without routines
    // cost nothing. Not for game code.
    static uint32_t& OwnerList(Component& owner);
};

}  // namespace tw
