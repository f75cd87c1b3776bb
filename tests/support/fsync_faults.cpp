#include "support/fsync_faults.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

std::mutex faultMutex;
std::condition_variable gateChanged;
bool failFolderFlush = false;
bool gateClosed = false;
int heldAtGate = 0;

}  // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        std::unique_lock lock(faultMutex);
        if (S_ISDIR(info.st_mode) && failFolderFlush) {
            errno = EIO;
            return -1;
        }
        if (S_ISREG(info.st_mode) && gateClosed) {
            ++heldAtGate;
            gateChanged.notify_all();
            gateChanged.wait(lock, [] { return !gateClosed; });
            --heldAtGate;
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace testsupport {

FolderFlushFailure::FolderFlushFailure() {
    std::lock_guard lock(faultMutex);
    failFolderFlush = true;
}

FolderFlushFailure::~FolderFlushFailure() {
    std::lock_guard lock(faultMutex);
    failFolderFlush = false;
}

FsyncGate::FsyncGate() {
    std::lock_guard lock(faultMutex);
    gateClosed = true;
}

FsyncGate::~FsyncGate() { Open(); }

void FsyncGate::Open() {
    std::lock_guard lock(faultMutex);
    gateClosed = false;
    gateChanged.notify_all();
}

bool FsyncGate::WaitUntilHeld() {
    std::unique_lock lock(faultMutex);
    return gateChanged.wait_for(lock, std::chrono::seconds(5), [] { return heldAtGate > 0; });
}

}  // namespace testsupport
