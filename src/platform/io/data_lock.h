// DataFolderLock: one running game per data folder. Two copies of the game
// on one folder would each write the whole record over the other's, so the
// replies of one of them would be lost; the second copy is refused instead.
//
// The lock is an advisory lock (flock) on the file "triword.lock" in the
// data folder, taken without waiting. It lasts while its holder lives: the
// kernel drops it when the process ends in any way, a kill or a crash
// included, so nothing is left that blocks the next start (the file itself
// stays; it only anchors the lock, and holds the holder's process id for the
// refusal's message). Programs the game starts (a browser for a link) do not
// inherit it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "triword.lock";

    enum class State {
        Held,           // this one holds the folder
        HeldByAnother,  // another open lock holds it (another process, as a rule)
        Unavailable,    // no lock could be made here (see Problem)
    };

    // Opens (creating the folder and the file) `folder`/triword.lock and
    // tries to take its lock.
    explicit DataFolderLock(const std::filesystem::path& folder);
    // Releases the lock.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return state_; }
    // HeldByAnother: the holder's process id as it wrote it, 0 when unknown.
    long Holder() const { return holder_; }
    // Unavailable: why, naming the file.
    const std::string& Problem() const { return problem_; }

private:
    // Gives the file up without the lock.
    void GiveUp(std::string problem);

    int fd_ = -1;
    State state_ = State::Unavailable;
    long holder_ = 0;
    std::string problem_;
};

}  // namespace tw
