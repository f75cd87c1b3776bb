#include "platform/io/save_writer.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"

namespace tw {

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr char kBoundHit[] = "SaveWriter: the newest saves are still not on disk after 2 s; the game stops waiting";
static_assert(SaveWriter::kWaitBound == std::chrono::seconds(2), "kBoundHit names the bound");

struct HandedBytes {
    std::filesystem::path file;
    std::string bytes;
    SaveWriter::Report report;
};

struct DueReport {
    SaveWriter::Report report;
    FileWrite write;
};

using SaveCount = unsigned long;
static_assert(std::atomic<SaveCount>::is_always_lock_free, "the signal handler reads the counts");

struct WriterState {
    std::mutex mutex;
    std::condition_variable wake;     // the thread: bytes were handed over, or stop
    std::condition_variable written;  // the waiters: a write is settled
    std::deque<HandedBytes> queue;    // oldest first, at most one entry a file
    std::vector<DueReport> due;       // for the main thread
    bool stopping = false;
    std::thread thread;
    // Changed under the mutex, read without it by the signal handler:
    // everything handed over is settled (written, or skipped for newer
    // bytes) when the two are equal.
    std::atomic<SaveCount> handed{0}, settled{0};
};

// Never destroyed: a writer thread that outlived the longest wait still
// uses it while the process exits.
WriterState& Writer() {
    static WriterState& state = *new WriterState;
    return state;
}

std::atomic<bool> writerRunning{false};
thread_local bool onWriterThread = false;
std::terminate_handler previousTerminate = nullptr;

void RunDueReports() {
    std::vector<DueReport> due;
    {
        std::lock_guard lock(Writer().mutex);
        due.swap(Writer().due);
    }
    for (DueReport& entry : due) entry.report(entry.write);
}

FileWrite WriteHandedBytes(const HandedBytes& handed) {
    try {
        return Files::ReplaceDataFile(handed.file, handed.bytes);
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

void WriteInTurn() {
    onWriterThread = true;
    WriterState& s = Writer();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) return;
        HandedBytes next = std::move(s.queue.front());
        s.queue.pop_front();
        lock.unlock();
        FileWrite write = WriteHandedBytes(next);
        lock.lock();
        if (next.report) {
            s.due.push_back({std::move(next.report), std::move(write)});
            // While stopping, Stop runs them: the frame loop is over.
            if (!s.stopping) MainThread::Post(RunDueReports);
        }
        ++s.settled;
        s.written.notify_all();
    }
}

// For signal handlers and std::terminate: the code they interrupted may
// hold any lock, so this only reads atomics and sleeps.
void WaitWithoutLocks() {
    WriterState& s = Writer();
    timespec start{}, now{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    while (s.settled.load() != s.handed.load()) {
        clock_gettime(CLOCK_MONOTONIC, &now);
        long long waited = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (waited >= SaveWriter::kWaitBound.count()) {
            const char line[] = "[error] ";
            [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, line, sizeof line - 1);
            ignored = ::write(STDERR_FILENO, kBoundHit, sizeof kBoundHit - 1);
            ignored = ::write(STDERR_FILENO, "\n", 1);
            return;
        }
        timespec nap{0, 1000000};
        nanosleep(&nap, nullptr);
    }
}

void WaitThenDie(int signal) {
    WaitWithoutLocks();
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered with its default action once this returns
}

[[noreturn]] void WaitThenTerminate() {
    if (!onWriterThread) WaitWithoutLocks();
    if (previousTerminate) previousTerminate();
    std::abort();
}

void WaitOnEveryExit() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit([] { SaveWriter::Stop(); });
    previousTerminate = std::set_terminate(WaitThenTerminate);
    for (int signal : kTerminationSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        // Ignored (nohup) or handled by someone else: left as it is.
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) continue;
        struct sigaction wait {};
        wait.sa_handler = WaitThenDie;
        sigemptyset(&wait.sa_mask);
        sigaction(signal, &wait, nullptr);
    }
}

}  // namespace

void SaveWriter::Start() {
    WriterState& s = Writer();
    // A thread stuck past the longest wait may still be writing: no second one.
    if (writerRunning || s.stopping) return;
    // The thread never takes the termination signals: their handler waits
    // for it.
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    for (int signal : kTerminationSignals) sigaddset(&blocked, signal);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    s.thread = std::thread(WriteInTurn);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    writerRunning = true;
    WaitOnEveryExit();
}

void SaveWriter::Stop() {
    if (!writerRunning) return;
    WriterState& s = Writer();
    bool written = WaitUntilWritten();
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_one();
    writerRunning = false;
    if (!written) {
        s.thread.detach();
        return;
    }
    s.thread.join();
    std::lock_guard lock(s.mutex);
    s.stopping = false;
}

bool SaveWriter::Running() { return writerRunning; }

bool SaveWriter::Write(std::string_view path, std::string bytes, Report report) {
    auto file = Files::DataFile(path);
    if (!file) return false;
    if (!writerRunning) {
        FileWrite write = Files::ReplaceDataFile(*file, bytes);
        if (report) report(write);
        return true;
    }
    WriterState& s = Writer();
    {
        std::lock_guard lock(s.mutex);
        ++s.handed;
        auto same = std::find_if(s.queue.begin(), s.queue.end(),
                                 [&](const HandedBytes& queued) { return queued.file == *file; });
        if (same == s.queue.end()) {
            s.queue.push_back({std::move(*file), std::move(bytes), std::move(report)});
        } else {
            same->bytes = std::move(bytes);
            same->report = std::move(report);
            ++s.settled;  // the older bytes are skipped
        }
    }
    s.wake.notify_one();
    return true;
}

bool SaveWriter::WaitUntilWritten(std::chrono::milliseconds bound) {
    WriterState& s = Writer();
    bool written;
    {
        std::unique_lock lock(s.mutex);
        written = s.written.wait_for(lock, bound, [&] { return s.settled == s.handed; });
    }
    if (!MainThread::IsMainThread()) {
        if (!written) MainThread::Post([] { Log::Error(kBoundHit); });
        return written;
    }
    RunDueReports();
    if (!written) Log::Error(kBoundHit);
    return written;
}

}  // namespace tw
