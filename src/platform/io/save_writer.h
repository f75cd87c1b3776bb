// SaveWriter: writes data files off the main thread, so that saving never
// holds up a frame (two flushes to disk cost milliseconds on a desktop and
// up to a hundred on a phone's flash).
//
// The main thread hands over the newest bytes of a file and goes on at once.
// One background thread writes them atomically (Files::ReplaceDataFile), the
// newest bytes of each file only: bytes that newer ones replaced before their
// turn came are skipped. How each write went is reported on the main thread.
//
// What a kill can cost: the file on disk is always whole, and it is the
// newest version the writer finished, which trails the game by at most the
// write under way. On quit, when the platform sends the game to the
// background, ends it or warns that memory is short, and before the
// process exits in any way it can see (the end of main, exit, an uncaught exception, SIGTERM, SIGINT,
// SIGHUP), the game waits until the newest bytes are on disk, at most
// kWaitBound (logged when the bound is hit).
//
// Before Start and after Stop there is no thread: Write writes at once in
// the caller's thread (tests, tools).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/files.h"

namespace tw {

class SaveWriter {
public:
    // Runs on the main thread once the newest bytes handed for a file are
    // written (or could not be).
    using Report = std::function<void(const FileWrite&)>;

    // The longest wait for the disk when the game leaves.
    static constexpr std::chrono::milliseconds kWaitBound{2000};

    // Starts the background thread and makes every exit the process can see
    // wait for it first. Main thread; a second call does nothing.
    static void Start();
    // Waits (bounded) for the newest bytes and ends the thread; later writes
    // are written at once. Runs by itself when the process exits.
    static void Stop();
    static bool Running();

    // Hands over `bytes` as the newest content of the data file at `path`
    // and returns at once. `report` (may be empty) runs once they are
    // written; the reports of skipped bytes never run. False (logged) when
    // the path is refused. Main thread.
    static bool Write(std::string_view path, std::string bytes, Report report);

    // Waits until everything handed over is on disk, at most `bound`; false
    // (logged) when the bound was hit. On the main thread it then runs the
    // reports that are due. Any thread may call it (a backend's
    // "entering background" callback, say).
    static bool WaitUntilWritten(std::chrono::milliseconds bound = kWaitBound);
};

}  // namespace tw
