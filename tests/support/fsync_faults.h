// Faults and holds of fsync for tests of saving. The test programs define
// fsync themselves (fsync_faults.cpp), ahead of the C library's, so every
// call of the game's code comes here first; with no fault or hold in place
// it does what the system's fsync does.
#pragma once

namespace testsupport {

// While it lives, fsync of a folder fails with EIO (the flush of a folder
// after a rename, say); files still sync.
class FolderFlushFailure {
public:
    FolderFlushFailure();
    ~FolderFlushFailure();
    FolderFlushFailure(const FolderFlushFailure&) = delete;
    FolderFlushFailure& operator=(const FolderFlushFailure&) = delete;
};

// While it is closed, fsync of a regular file waits at the gate: a write to
// disk that takes as long as the test wants. Closed when made; opens at
// Open or when it goes.
class FsyncGate {
public:
    FsyncGate();
    ~FsyncGate();
    FsyncGate(const FsyncGate&) = delete;
    FsyncGate& operator=(const FsyncGate&) = delete;

    void Open();
    // Waits until some fsync is held at the gate, at most five seconds;
    // false when none came.
    bool WaitUntilHeld();
};

}  // namespace testsupport
