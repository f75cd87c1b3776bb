/*
 * Claims a folder by holding an exclusive flock on a file in it for as long as the object lives.
 * The constructor goes step by step: make the folder, open the file, check it, try the lock. The
 * state starts as Unavailable, so a step that fails only has to record its problem, and fd_ stays
 * open only when the lock was won.
 */
#include "platform/io/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace tw {

namespace fs = std::filesystem;

namespace {

// Gives 0 for an empty or unreadable file, as when the holder has the lock but has not written its
// id yet. Parsing stops at the newline: "4711\n" gives 4711.
long ReadLockHolder(int fd) {
    char text[32];
    const ssize_t size = ::pread(fd, text, sizeof text, 0);
    long pid = 0;
    if (size <= 0) return 0;
    auto [end, error] = std::from_chars(text, text + size, pid);
    return error == std::errc() && pid > 0 ? pid : 0;
}

void WriteLockHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) return;  // only the refusal's message would miss it
    [[maybe_unused]] ssize_t ignored = ::pwrite(fd, pid.data(), pid.size(), 0);
}

int FlockWithoutWaiting(int fd) {
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    std::error_code created;
    fs::create_directories(folder, created);
    if (created) {
        problem_ = folder.string() + ": the folder cannot be made: " + created.message();
        return;
    }
    const fs::path file = folder / kFileName;
    // A link in its place is not followed: the holder's id is written into
    // the file, which must not land in whatever the link names.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        problem_ = file.string() + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        GiveUp(file.string() + ": not a plain file");
        return;
    }
    if (const int error = FlockWithoutWaiting(fd_); error == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
        // Must come before GiveUp, which closes the descriptor.
        holder_ = ReadLockHolder(fd_);
        GiveUp("");
    } else if (error != 0) {
        GiveUp(file.string() + ": cannot be locked: " + std::strerror(error));
    } else {
        state_ = State::Held;
        WriteLockHolder(fd_);
    }
}

void DataFolderLock::GiveUp(std::string problem) {
    problem_ = std::move(problem);
    ::close(fd_);
    fd_ = -1;
}

// Closing the descriptor drops the lock. The file is not removed: a later start could otherwise
// lock a new file while another process still holds the old one.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
