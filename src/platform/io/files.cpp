#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

fs::path contentFolder = "content";
std::optional<fs::path> dataFolder;
std::function<fs::path()> perUserFolder;

fs::path DefaultDataFolder() {
    if (perUserFolder) {
        if (fs::path folder = perUserFolder(); !folder.empty()) return folder;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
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
    size_t start = 0;
    while (start <= path.size()) {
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

std::string ErrnoText() { return std::strerror(errno); }

bool ReadWholeFile(const fs::path& file, std::string& out) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    auto size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return false;
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<uintmax_t>(in.gcount()) != size) return false;
    out = std::move(bytes);
    return true;
}

bool Read(const fs::path& folder, std::string_view kind, std::string_view path, std::string& out) {
    auto file = Resolve(folder, kind, path);
    if (!file) return false;
    if (ReadWholeFile(*file, out)) return true;
    Log::Error("cannot read " + std::string(kind) + " file " + file->string());
    return false;
}

bool Exists(const fs::path& folder, std::string_view kind, std::string_view path) {
    auto file = Resolve(folder, kind, path);
    std::error_code ec;
    return file && fs::exists(*file, ec);
}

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
    int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

// Writes `bytes` to a new file beside `target` and renames it over the
// target. Returns why it failed, or empty on success.
std::string ReplaceFile(const fs::path& target, std::string_view bytes) {
    std::string temp = target.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return "cannot create a temporary file: " + ErrnoText();
    std::string problem;
    if (!WriteAll(fd, bytes)) problem = "cannot write: " + ErrnoText();
    else if (::fsync(fd) != 0) problem = "cannot sync: " + ErrnoText();
    if (::close(fd) != 0 && problem.empty()) problem = "cannot close: " + ErrnoText();
    if (problem.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
        problem = "cannot replace the file: " + ErrnoText();
    if (!problem.empty()) {
        ::unlink(temp.c_str());
        return problem;
    }
    if (!SyncFolder(target.parent_path())) return "written, but cannot sync its folder: " + ErrnoText();
    return {};
}

// Appends `bytes` to `file`; on a failed write, cuts the file back to its
// old length. Returns why it failed, or empty on success.
std::string AppendToFile(const fs::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot open: " + ErrnoText();
    struct stat before {};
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
void Files::InstallPerUserFolder(std::function<fs::path()> find) { perUserFolder = std::move(find); }
const fs::path& Files::DataFolder() {
    if (!dataFolder) dataFolder = DefaultDataFolder();
    return *dataFolder;
}

bool Files::IsSafePath(std::string_view path) { return PathProblem(path).empty(); }

bool Files::ReadContent(std::string_view resourcePath, std::string& out) {
    return Read(ContentFolder(), "content", resourcePath, out);
}

bool Files::ContentExists(std::string_view resourcePath) {
    return Exists(ContentFolder(), "content", resourcePath);
}

std::vector<std::string> Files::ListContent(std::string_view folder, std::string_view extension) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    fs::path root = ContentFolder();
    if (!folder.empty()) {
        auto resolved = Resolve(root, "content", folder);
        if (!resolved) return {};
        root = *resolved;
    }
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code unreadable;  // e.g. a broken link: skipped, the listing goes on
        if (!it->is_regular_file(unreadable)) continue;
        std::string relative = it->path().lexically_relative(ContentFolder()).generic_string();
        if (relative.ends_with(extension)) found.push_back(std::move(relative));
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool Files::ReadData(std::string_view path, std::string& out) {
    return Read(DataFolder(), "data", path, out);
}

bool Files::DataExists(std::string_view path) { return Exists(DataFolder(), "data", path); }

bool Files::DeleteData(std::string_view path) {
    auto file = Resolve(DataFolder(), "data", path);
    if (!file) return false;
    std::error_code ec;
    fs::remove(*file, ec);
    if (!ec) return true;
    Log::Error("cannot delete data file " + file->string() + ": " + ec.message());
    return false;
}

bool Files::CreateDataFolder(std::string_view path) {
    auto folder = Resolve(DataFolder(), "data", path);
    if (!folder) return false;
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (!ec && fs::is_directory(*folder, ec)) return true;
    Log::Error("cannot create data folder " + folder->string() + ": " +
               (ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Files::RenameData(std::string_view from, std::string_view to) {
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
    auto target = Resolve(DataFolder(), "data", path);
    if (!target) return false;
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    std::string problem = ec ? "cannot create its folder: " + ec.message() : ReplaceFile(*target, bytes);
    if (problem.empty()) return true;
    Log::Error("cannot write data file " + target->string() + ": " + problem);
    return false;
}

bool Files::AppendData(std::string_view path, std::string_view bytes) {
    auto target = Resolve(DataFolder(), "data", path);
    if (!target) return false;
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    std::string problem = ec ? "cannot create its folder: " + ec.message() : AppendToFile(*target, bytes);
    if (problem.empty()) return true;
    Log::Error("cannot append to data file " + target->string() + ": " + problem);
    return false;
}

}  // namespace tw
