/*
 * Tasks from any thread gather in one vector under a mutex; Drain swaps that vector with a second
 * one and runs the tasks with the lock released. A waker held in an atomic pointer lets posts from
 * other threads rouse a sleeping loop.
 */
#include "platform/core/main_thread.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace tw {

namespace {
// Static initialisers run on the thread that starts the program.
const std::thread::id mainThreadId = std::this_thread::get_id();

std::mutex queueMutex;
std::vector<std::function<void()>> queued;
std::vector<std::function<void()>> draining;  // reused, so a warm drain allocates nothing
std::atomic<void (*)()> waker = nullptr;
}  // namespace

// The wake call follows the push, so a loop that it wakes finds the task already queued.
void MainThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(queueMutex);
        queued.push_back(std::move(task));
    }
    // The main thread's own posts are seen before it sleeps (HasQueued).
    if (auto wake = waker.load(); wake && !IsMainThread()) wake();
}

bool MainThread::HasQueued() {
    std::lock_guard lock(queueMutex);
    return !queued.empty();
}

void MainThread::InstallWaker(void (*wake)()) { waker = wake; }

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

void MainThread::RunOnMain(std::function<void()> task) {
    if (IsMainThread()) task();
    else Post(std::move(task));
}

void MainThread::Drain() {
    {
        std::lock_guard lock(queueMutex);
        if (queued.empty()) return;
        // With the tasks moved out and the lock released, a running task can itself call Post
        // without a deadlock.
        draining.swap(queued);
    }
    for (auto& task : draining) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("a task handed to the main thread failed: ") + e.what());
        } catch (...) {
            Log::Error("a task handed to the main thread failed");
        }
    }
    // clear keeps the capacity, which the next swap hands to `queued`.
    draining.clear();
}

void MainThread::Clear() {
    std::lock_guard lock(queueMutex);
    queued.clear();
}

}  // namespace tw
