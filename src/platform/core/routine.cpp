/*
 * Runs coroutines step by step and decides when each one continues. Start stores the coroutine in
 * a record and runs its first step; a co_await goes through await_transform, which writes the wait
 * into the current routine's record, and RunDue later resumes records whose wait is over. Records
 * are reused, so an index means something only together with its generation. Intrusive lists link
 * a record to its owner's other routines and to the routine it awaits, and Finish takes it out of
 * both before freeing it. The records vector can grow whenever a routine starts, so references
 * into it must not be used across a resume.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

namespace tw {

namespace {

enum class WaitKind { None, Frame, GameTime, RealTime, Routine };

struct Record {
    Routine::Handle handle;
    Component* owner = nullptr;
    uint32_t generation = 0;  // 0: the record is free
    uint64_t order = 0;       // start order
    WaitKind wait = WaitKind::None;
    uint64_t waitFrame = 0;   // the frame the wait began in
    double until = 0;         // GameTime/RealTime: when it is over
    uint32_t awaited = 0, awaitedGeneration = 0;
    bool woken = false;       // the awaited routine has ended
    bool running = false;     // on the stack right now
    bool stopRequested = false;
    // Intrusive lists, so that nothing scans every routine: the owner's
    // routines, and the routines waiting for this one.
    uint32_t ownerPrev = kNoRoutine, ownerNext = kNoRoutine;
    uint32_t waitPrev = kNoRoutine, waitNext = kNoRoutine;  // in the awaited one's list
    uint32_t firstWaiter = kNoRoutine;
};

std::vector<Record> records;
std::vector<uint32_t> freeList;
struct Slot {
    uint32_t index, generation;
};
std::vector<Slot> order;  // live records in start order
// RunDue's snapshot of what to step. Start appends to order, not to this list, so a step can start
// routines while it is walked.
std::vector<Slot> due;
uint32_t nextGeneration = 1;
uint64_t nextRoutineOrder = 0;
uint32_t current = UINT32_MAX;  // the record whose step is running

// A reused record gets a new generation: a handle {3, 7} stops matching once record 3 is freed,
// and still does not match when the record is reused with generation 8.
bool Live(uint32_t index, uint32_t generation) {
    return index < records.size() && generation != 0 && records[index].generation == generation;
}

// Inserts at the head, so an owner's list runs from the newest routine to the oldest.
void LinkToOwner(uint32_t index) {
    Record& r = records[index];
    uint32_t& head = RoutineScheduler::OwnerList(*r.owner);
    r.ownerPrev = kNoRoutine;
    r.ownerNext = head;
    if (head != kNoRoutine) records[head].ownerPrev = index;
    head = index;
}

void UnlinkFromOwner(uint32_t index) {
    Record& r = records[index];
    // Without a predecessor the record is the head, so the owner's own field has to move on.
    if (r.ownerPrev != kNoRoutine) records[r.ownerPrev].ownerNext = r.ownerNext;
    else RoutineScheduler::OwnerList(*r.owner) = r.ownerNext;
    if (r.ownerNext != kNoRoutine) records[r.ownerNext].ownerPrev = r.ownerPrev;
}

void LinkToAwaited(uint32_t waiter, uint32_t awaited) {
    Record& w = records[waiter];
    uint32_t& head = records[awaited].firstWaiter;
    w.waitPrev = kNoRoutine;
    w.waitNext = head;
    if (head != kNoRoutine) records[head].waitPrev = waiter;
    head = waiter;
}

// Takes a waiting routine out of the list of the routine it waits for.
void UnlinkFromAwaited(uint32_t waiter) {
    Record& w = records[waiter];
    // Finish has already cleared the links of a woken waiter, and its awaited index may by now
    // name a free or reused record.
    if (w.wait != WaitKind::Routine || w.woken) return;  // in no list
    if (w.waitPrev != kNoRoutine) records[w.waitPrev].waitNext = w.waitNext;
    else records[w.awaited].firstWaiter = w.waitNext;
    if (w.waitNext != kNoRoutine) records[w.waitNext].waitPrev = w.waitPrev;
    w.waitPrev = w.waitNext = kNoRoutine;
}

// Frees a record whose routine is not on the stack, and wakes its waiters.
void Finish(uint32_t index) {
    Record& r = records[index];
    if (r.handle) r.handle.destroy();
    UnlinkFromOwner(index);
    UnlinkFromAwaited(index);
    for (uint32_t w = records[index].firstWaiter; w != kNoRoutine;) {
        // Read before the links are cleared below, or the walk would lose the rest of the list.
        uint32_t next = records[w].waitNext;
        // The waiter keeps its Routine wait; IsDue tests only this flag for it, with no frame
        // check, so it can resume in the same RunDue.
        records[w].woken = true;
        records[w].waitPrev = records[w].waitNext = kNoRoutine;
        w = next;
    }
    // Generation falls back to 0, so old handles and entries in order no longer count as live.
    records[index] = Record{};
    freeList.push_back(index);
}

// Runs one step of a routine: up to its next wait or its end.
void Step(uint32_t index) {
    // Steps nest when a routine starts another, so the outer index is put back afterwards for the
    // outer routine's next co_await.
    uint32_t previous = current;
    current = index;
    // While this is set, Stop and StopAllOf only request the stop, because a coroutine frame must
    // not be destroyed while it executes.
    records[index].running = true;
    records[index].wait = WaitKind::None;
    records[index].handle.resume();
    current = previous;
    // Looked up only after the resume, as the step may have started routines and reallocated
    // records.
    Record& r = records[index];
    r.running = false;
    if (r.handle.done() || r.stopRequested) Finish(index);
}

// A wait begun in frame 5 is due from frame 6 at the earliest, even for zero seconds. Without the
// frame test, a routine that keeps waiting zero seconds would keep RunDue looping forever.
bool IsDue(const Record& r, uint64_t frame) {
    switch (r.wait) {
        case WaitKind::Frame: return frame > r.waitFrame;
        case WaitKind::GameTime: return frame > r.waitFrame && Time::GameTime() >= r.until;
        case WaitKind::RealTime: return frame > r.waitFrame && Time::RealTime() >= r.until;
        case WaitKind::Routine: return r.woken;
        case WaitKind::None: return false;
    }
    return false;
}

Record& Current() { return records[current]; }

void BeginWait(WaitKind kind, double until = 0) {
    Record& r = Current();
    r.wait = kind;
    r.waitFrame = Time::FrameCount();
    r.until = until;
}

}  // namespace

// Rethrows to learn the exception's type. The coroutine then goes on to its final suspend, so Step
// sees done() and finishes it like a normal return.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine stopped with an error: ") + e.what());
    } catch (...) {
        Log::Error("a routine stopped with an unknown error");
    }
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame) {
    BeginWait(WaitKind::Frame);
    // Not ready, so the coroutine suspends and resume() returns to Step.
    return {false};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(WaitSeconds w) {
    BeginWait(WaitKind::GameTime, Time::GameTime() + w.seconds);
    return {false};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(WaitRealSeconds w) {
    BeginWait(WaitKind::RealTime, Time::RealTime() + w.seconds);
    return {false};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(RoutineHandle h) {
    // The awaited routine has already ended, so the caller goes on without suspending.
    if (!h.Running()) return {true};
    uint32_t self = current;
    BeginWait(WaitKind::Routine);
    records[self].awaited = h.index_;
    records[self].awaitedGeneration = h.generation_;
    // Left over from an earlier wait, a true value would make this wait due at once.
    records[self].woken = false;
    LinkToAwaited(self, h.index_);
    return {false};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine&& nested) {
    uint32_t self = current;
    // The nested routine runs its first step in here. If that step also ends it, the handle no
    // longer reads as running and the caller does not suspend.
    RoutineHandle h = RoutineScheduler::Start(*records[self].owner, std::move(nested));
    return await_transform(h);
}

bool RoutineHandle::Running() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // From here the scheduler owns the coroutine frame, so the early exit below has to destroy it
    // by hand.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.NodePtr() || !owner.GetNode().ActiveInHierarchy()) {
        // Routines need a live, active owner, as they would end at once.
        h.destroy();
        Log::Error("a routine was started on an inactive or removed object");
        return {};
    }
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(records.size());
        records.emplace_back();
    }
    Record& r = records[index];
    r.handle = h;
    r.owner = &owner;
    r.generation = nextGeneration++;
    r.order = nextRoutineOrder++;
    h.promise().record = index;
    LinkToOwner(index);
    order.push_back({index, r.generation});
    // Built before the step, which may end the routine and free its record or reallocate records,
    // leaving r unusable.
    RoutineHandle handle(index, r.generation);
    Step(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!Live(handle.index_, handle.generation_)) return;
    Record& r = records[handle.index_];
    if (r.running) r.stopRequested = true;
    else Finish(handle.index_);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (uint32_t i = owner.firstRoutine_; i != kNoRoutine;) {
        // Saved first, because Finish resets the record and its links.
        uint32_t next = records[i].ownerNext;
        if (records[i].running) records[i].stopRequested = true;
        else Finish(i);
        i = next;
    }
}

void RoutineScheduler::RunDue() {
    uint64_t frame = Time::FrameCount();
    // Waking one routine can make another due in the same frame (a wait for
    // a routine that just ended), so go round until nothing more is due.
    for (bool again = true; again;) {
        again = false;
        // Drops entries of ended routines and keeps the others in start order.
        std::erase_if(order, [](Slot s) { return !Live(s.index, s.generation); });
        due.clear();
        for (Slot s : order)
            if (!records[s.index].running && IsDue(records[s.index], frame)) due.push_back(s);
        for (Slot s : due) {
            // An earlier step may have stopped this one.
            if (!Live(s.index, s.generation)) continue;
            Record& r = records[s.index];
            if (r.running || !IsDue(r, frame)) continue;
            Step(s.index);
            // If A waits for B and B ends in this pass, A is not in the snapshot and resumes in
            // the next one.
            again = true;
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return Live(handle.index_, handle.generation_); }

uint32_t& RoutineScheduler::OwnerList(Component& owner) { return owner.firstRoutine_; }

unsigned RoutineScheduler::Count() {
    unsigned n = 0;
    for (const Record& r : records) n += r.generation != 0;
    return n;
}

bool RoutineScheduler::AnyWaitingOnTime() {
    for (const Record& r : records)
        if (r.generation && (r.wait == WaitKind::Frame || r.wait == WaitKind::GameTime ||
                             r.wait == WaitKind::RealTime))
            return true;
    return false;
}

double RoutineScheduler::NextWakeIn() {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Record& r : records) {
        if (!r.generation) continue;
        switch (r.wait) {
            case WaitKind::Frame: return 0;
            case WaitKind::Routine:
                if (r.woken) return 0;
                break;
            // With 3 game seconds left at scale 0.5 this gives 6, so a real-time wait with 4
            // seconds left would win. At scale 0 it gives infinity and changes nothing.
            case WaitKind::GameTime: soonest = std::min(soonest, Time::RealSecondsUntil(r.until)); break;
            case WaitKind::RealTime: soonest = std::min(soonest, std::max(0.0, r.until - Time::RealTime())); break;
            case WaitKind::None: break;
        }
    }
    return soonest;
}

void RoutineScheduler::Clear() {
    for (uint32_t i = 0; i < records.size(); ++i)
        if (records[i].generation && !records[i].running) Finish(i);
    // The generation counter is not reset, so handles from before the clear do not match records
    // made after it.
    records.clear();
    freeList.clear();
    order.clear();
    current = UINT32_MAX;
}

}  // namespace tw
