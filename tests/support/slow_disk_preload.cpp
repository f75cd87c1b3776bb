// A slow disk for scripts that run the game itself: preloaded into it
// (LD_PRELOAD=libtriword_slow_disk.so), it makes every fsync of a regular
// file take TRIWORD_SLOW_FSYNC_MS milliseconds (400 when unset) before the
// system's own fsync runs. A script can then act while a save is still on
// its way to disk, as on a phone's flash or a busy desktop disk.
#include <dlfcn.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace {

long SlowFsyncMilliseconds() {
    const char* set = std::getenv("TRIWORD_SLOW_FSYNC_MS");
    return set ? std::strtol(set, nullptr, 10) : 400;
}

void SleepMilliseconds(long ms) {
    timespec left{ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto systemFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) SleepMilliseconds(SlowFsyncMilliseconds());
    if (!systemFsync) {
        errno = ENOSYS;
        return -1;
    }
    return systemFsync(fd);
}
