/*
 * Reads, lists, writes and renames files under two folders, content and data, kept in file-scope
 * variables without a lock. A relative path is checked by PathProblem, mostly through Resolve,
 * which logs a refusal or yields the full path. Content files that are read then pass a second
 * check on their real location. The helpers in the unnamed namespace make the system calls and
 * mostly hand back an error code or text, which the public methods log or return. Whole-file
 * writes go to a temporary file that is renamed into place.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

fs::path contentFolder = "content";
// Empty until SetDataFolder or the first DataFolder call fills it; after that the default is not
// worked out again.
std::optional<fs::path> dataFolder;
std::function<fs::path()> perUserFolder;

// Tries the installed finder, then XDG_DATA_HOME, then HOME, and last a folder relative to the
// working one. It only picks a path and creates nothing.
fs::path DefaultDataFolder() {
    if (perUserFolder) {
        if (fs::path folder = perUserFolder(); !folder.empty()) return folder;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over as if it were unset, since the folder would then move with
    // the working folder. An empty value fails the same test.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "triword";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local/share/triword";
    Log::Error("no per-user data folder is known (no HOME); using triword-data here");
    return "triword-data";
}

// Why `path` may not be used below its folder; empty when it may.
std::string_view PathProblem(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.find('\0') != std::string_view::npos) return "it holds a NUL byte";
    if (path.find('\\') != std::string_view::npos) return "it holds a backslash";
    if (path.front() == '/') return "it is absolute";
    // The <= in the loop catches a trailing slash: for "a/" the second round starts at 2, equal to
    // the size, and finds an empty segment. For "a/b" the rounds take "a" and "b", then start is
    // 4, past the size of 3, and the loop ends.
    size_t start = 0;
    while (start <= path.size()) {
        // The last segment has no slash after it, so find returns npos and min turns that into the
        // end of the path.
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return "it has an empty segment";
        if (segment == "..") return "it leaves its folder";
        if (segment == ".") return "it has a \".\" segment";
        start = end + 1;
    }
    return {};
}

// `folder`/`path`, or nothing (logged) when the path is refused.
std::optional<fs::path> Resolve(const fs::path& folder, std::string_view kind, std::string_view path) {
    std::string_view problem = PathProblem(path);
    if (problem.empty()) return folder / fs::path(std::string(path));
    Log::Error(std::string(kind) + " path \"" + std::string(path) + "\" refused: " + std::string(problem));
    return std::nullopt;
}

// Call it right after the call that failed, before another one can change errno.
std::string ErrnoText() { return std::generic_category().message(errno); }

// Reads a whole file as it is now, whatever its size claims; a special file
// (a folder, a pipe) is refused instead of being waited on.
bool ReadWholeFile(const fs::path& file, std::string& out, std::error_code& why) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why.assign(errno, std::generic_category());
        return false;
    }
    // Gathered apart from `out`, so a failed read leaves the caller's string as it was.
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0) why.assign(errno, std::generic_category());
    else if (S_ISDIR(info.st_mode)) why = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(info.st_mode)) why = std::make_error_code(std::errc::invalid_argument);
    char chunk[16384];
    // Expects `why` to come in clear: an error that is already set skips the reading and makes the
    // result false.
    while (!why) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) why.assign(errno, std::generic_category());
        // Zero is the end of the file and leaves `why` clear; a negative count has just set it.
        if (got <= 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    if (why) return false;
    out = std::move(bytes);
    return true;
}

// The content folder as the system resolves it, looked up once per folder.
const fs::path& ResolvedContentFolder() {
    static fs::path resolvedFor, resolved;
    // An empty result means that the last lookup failed, so it is tried again on the next call.
    // Otherwise only a changed content folder brings a new lookup.
    if (resolvedFor != contentFolder || resolved.empty()) {
        std::error_code ec;
        resolved = fs::canonical(contentFolder, ec);
        resolvedFor = contentFolder;
    }
    return resolved;
}

// Compares whole path elements, not characters: /a/b contains /a/b/x and /a/b itself, but not
// /a/bc, where "b" meets "bc". Both paths must be resolved already, because a ".." would be
// compared as a plain name.
bool IsWithinFolder(const fs::path& path, const fs::path& folder) {
    auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end();
}

// The content file as the system resolves it (links followed). Nothing
// when it is not there (`why` says so) or when it lies outside the content
// folder (logged; `why` stays clear).
std::optional<fs::path> ResolveInsideContent(const fs::path& file, std::string_view path, std::error_code& why) {
    fs::path resolved = fs::canonical(file, why);
    if (why) return std::nullopt;
    const fs::path& folder = ResolvedContentFolder();
    // When the content folder itself cannot be resolved, nothing can be shown to lie inside it, so
    // the file is refused.
    if (!folder.empty() && IsWithinFolder(resolved, folder)) return resolved;
    Log::Error("content path \"" + std::string(path) + "\" refused: a link leads out of the content folder");
    return std::nullopt;
}

// A write may take only a part: of 10 bytes with 4 taken, the next round offers the other 6. After
// a false result some bytes may already be in the file, so ReplaceFile drops its temporary file
// and AppendToFile cuts back.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    // close may change errno, which ReplaceFile turns into text after this returns.
    int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

// Writes `bytes` to a new file beside `target` and renames it over the
// target, then syncs the folder so that the rename itself survives a power
// cut.
FileWrite ReplaceFile(const fs::path& target, std::string_view bytes) {
    // The same folder keeps the rename within one file system, where it is atomic.
    // RemoveLeftoverTemporaries matches this name pattern, so the two must change together.
    std::string temp = target.string() + ".tmp-XXXXXX";
    // mkstemp writes the chosen name into `temp` and creates the file with mode 0600, which the
    // target has after the rename.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, "cannot create a temporary file: " + ErrnoText()};
    std::string problem;
    // The bytes are synced before the rename. In the other order a power cut could leave the
    // target's name on a file whose content never reached the disk.
    if (!WriteAll(fd, bytes)) problem = "cannot write: " + ErrnoText();
    else if (::fsync(fd) != 0) problem = "cannot sync: " + ErrnoText();
    // Closed after a failure too, so the descriptor does not leak; the first problem is the one
    // reported.
    if (::close(fd) != 0 && problem.empty()) problem = "cannot close: " + ErrnoText();
    if (problem.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
        problem = "cannot replace the file: " + ErrnoText();
    if (!problem.empty()) {
        ::unlink(temp.c_str());
        return {false, problem};
    }
    // The rename is done and the target holds the new bytes, so a failed sync here still counts as
    // replaced.
    if (!SyncFolder(target.parent_path())) return {true, "its folder could not be flushed: " + ErrnoText()};
    return {true, {}};
}

// Appends `bytes` to `file`; on a failed write, cuts the file back to its
// old length. Returns why it failed, or empty on success.
std::string AppendToFile(const fs::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot open: " + ErrnoText();
    struct stat before {};
    // The old length is needed for the cut below; when it is unknown, the message has to say that
    // a part may remain.
    bool sized = ::fstat(fd, &before) == 0;
    std::string problem;
    if (!WriteAll(fd, bytes)) {
        problem = "cannot write: " + ErrnoText();
        if (!sized || ::ftruncate(fd, before.st_size) != 0) problem += "; a part may have been written";
    }
    if (::close(fd) != 0 && problem.empty()) problem = "cannot close: " + ErrnoText();
    return problem;
}

}  // namespace

void Files::SetContentFolder(fs::path folder) { contentFolder = std::move(folder); }
const fs::path& Files::ContentFolder() { return contentFolder; }

void Files::SetDataFolder(fs::path folder) { dataFolder = std::move(folder); }
// Has no effect once the data folder is settled, because only DefaultDataFolder calls `find`.
void Files::InstallPerUserFolder(std::function<fs::path()> find) { perUserFolder = std::move(find); }
const fs::path& Files::DataFolder() {
    if (!dataFolder) dataFolder = DefaultDataFolder();
    return *dataFolder;
}

bool Files::IsSafePath(std::string_view path) { return PathProblem(path).empty(); }

bool Files::ReadContent(std::string_view resourcePath, std::string& out) {
    auto file = Resolve(ContentFolder(), "content", resourcePath);
    if (!file) return false;
    std::error_code why;
    auto inside = ResolveInsideContent(*file, resourcePath, why);
    if (inside && ReadWholeFile(*inside, out, why)) return true;
    // `why` is clear when the path was refused for its link, which ResolveInsideContent has
    // already logged, so one failure does not give two messages.
    if (why) Log::Error("cannot read content file " + file->string() + ": " + why.message());
    return false;
}

// A missing file is an ordinary answer here: `why` is dropped without a log line, while a refused
// path or link is still logged.
bool Files::ContentExists(std::string_view resourcePath) {
    auto file = Resolve(ContentFolder(), "content", resourcePath);
    std::error_code why;
    return file && ResolveInsideContent(*file, resourcePath, why);
}

std::vector<std::string> Files::ListContent(std::string_view folder, std::string_view extension) {
    // PathProblem would refuse the trailing slash as an empty segment. A lone "/" becomes empty
    // and lists everything.
    if (folder.ends_with('/')) folder.remove_suffix(1);
    fs::path root = ContentFolder();
    if (!folder.empty()) {
        auto resolved = Resolve(root, "content", folder);
        if (!resolved) return {};
        root = *resolved;
    }
    std::vector<std::string> found;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, so the loop body does not run. An error further on
    // ends the walk, and what was found so far is returned.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code unreadable;  // e.g. a broken link: skipped, the listing goes on
        if (!it->is_regular_file(unreadable)) continue;
        // Made relative to the content folder, not to `root`, so that a result can be passed to
        // ReadContent: with "content" as the folder, content/a/b.tsv becomes a/b.tsv.
        std::string relative = it->path().lexically_relative(ContentFolder()).generic_string();
        if (relative.ends_with(extension)) found.push_back(std::move(relative));
    }
    // Directory iteration has no set order; sorting makes the result the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// A missing file is logged as an error as well; the overload with `why` suits files that may be
// absent.
bool Files::ReadData(std::string_view path, std::string& out) {
    auto file = Resolve(DataFolder(), "data", path);
    if (!file) return false;
    std::error_code why;
    if (ReadWholeFile(*file, out, why)) return true;
    Log::Error("cannot read data file " + file->string() + ": " + why.message());
    return false;
}

bool Files::DataExists(std::string_view path) {
    auto file = Resolve(DataFolder(), "data", path);
    std::error_code ec;
    return file && fs::exists(*file, ec);
}

bool Files::ReadData(std::string_view path, std::string& out, std::error_code& why) {
    // Resolve would log the refusal, so the path is checked and joined by hand here.
    if (!IsSafePath(path)) {
        why = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    return ReadWholeFile(DataFolder() / fs::path(std::string(path)), out, why);
}

bool Files::DeleteData(std::string_view path) {
    auto file = Resolve(DataFolder(), "data", path);
    if (!file) return false;
    std::error_code ec;
    fs::remove(*file, ec);
    // The error code is tested, not the result of remove, which is also false when there was
    // nothing to delete.
    if (!ec) return true;
    Log::Error("cannot delete data file " + file->string() + ": " + ec.message());
    return false;
}

bool Files::CreateDataFolder(std::string_view path) {
    auto folder = Resolve(DataFolder(), "data", path);
    if (!folder) return false;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    // The second test catches a plain file standing at the path, even if create_directories
    // reported no error for it.
    if (!ec && fs::is_directory(*folder, ec)) return true;
    Log::Error("cannot create data folder " + folder->string() + ": " +
               (ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Files::RenameData(std::string_view from, std::string_view to) {
    // Both paths are resolved before the test, so two bad ones are both logged.
    auto source = Resolve(DataFolder(), "data", from);
    auto target = Resolve(DataFolder(), "data", to);
    if (!source || !target) return false;
    std::error_code ec;
    fs::rename(*source, *target, ec);
    if (!ec) return true;
    Log::Error("cannot rename data file " + source->string() + " to " + target->string() + ": " +
               ec.message());
    return false;
}

bool Files::WriteDataAtomic(std::string_view path, std::string_view bytes) {
    auto target = DataFile(path);
    if (!target) return false;
    FileWrite write = ReplaceDataFile(*target, bytes);
    // A problem alongside `replaced` is only logged, and the result stays true: the caller need
    // not write the bytes again.
    if (write.replaced && !write.problem.empty())
        Log::Error("data file " + target->string() + " is written, but " + write.problem);
    else if (!write.replaced)
        Log::Error("cannot write data file " + target->string() + ": " + write.problem);
    return write.replaced;
}

std::optional<fs::path> Files::DataFile(std::string_view path) { return Resolve(DataFolder(), "data", path); }

// Works from its arguments alone and does not read the unlocked folder variables, which is why the
// caller gets the full path from DataFile first.
FileWrite Files::ReplaceDataFile(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return {false, "cannot create its folder: " + ec.message()};
    return ReplaceFile(file, bytes);
}

int Files::RemoveLeftoverTemporaries(std::string_view path) {
    auto target = DataFile(path);
    if (!target) return 0;
    const std::string prefix = target->filename().string() + ".tmp-";
    // For "record.json" the prefix has 16 characters, so only names of exactly 22 match; a longer
    // name that begins the same way is left alone.
    const size_t nameLength = prefix.size() + 6;  // mkstemp's XXXXXX
    // Collected first and removed afterwards, so the folder does not change while it is being
    // walked.
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(target->parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.size() == nameLength && name.starts_with(prefix) && it->is_regular_file(kind))
            leftovers.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& leftover : leftovers) {
        if (fs::remove(leftover, ec)) ++removed;
        else Log::Error("cannot remove the leftover temporary file " + leftover.string() + ": " + ec.message());
    }
    return removed;
}

bool Files::AppendData(std::string_view path, std::string_view bytes) {
    auto target = Resolve(DataFolder(), "data", path);
    if (!target) return false;
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    // The append is tried only when the parent folder is there; either step's failure ends up in
    // the one log line below.
    std::string problem = ec ? "cannot create its folder: " + ec.message() : AppendToFile(*target, bytes);
    if (problem.empty()) return true;
    Log::Error("cannot append to data file " + target->string() + ": " + problem);
    return false;
}

}  // namespace tw
