// The two folders the game touches: the read-only content folder (tables,
// terms, templates, scenes) and the private data folder (the player record).
// Paths are relative to their folder, with "/" between segments, and never
// leave it: an absolute path, a "." or ".." segment, an empty segment, a
// backslash or a NUL byte is refused with a logged error. Content paths stay
// inside for real: a link inside the content folder that leads out of it is
// refused the same way. Every failure is logged and returns false (or
// nothing), unless a function says otherwise; nothing throws.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tw {

// How an atomic replacement of a file went.
struct FileWrite {
    // The file now holds the new bytes.
    bool replaced = false;
    // What went wrong; empty when nothing did. With `replaced`, only the
    // flush of the folder failed: the file is written, but a power cut
    // before the system writes the folder out may bring back the old one.
    std::string problem;
};

class Files {
public:
    // Default: "content" in the working folder; the game sets the real one.
    static void SetContentFolder(std::filesystem::path folder);
    static const std::filesystem::path& ContentFolder();
    // Default: the per-user folder the backend names, else
    // $XDG_DATA_HOME/triword or ~/.local/share/triword.
    static void SetDataFolder(std::filesystem::path folder);
    // How a backend names the per-user folder (empty when it knows none);
    // asked once, on the first use of the default data folder.
    static void InstallPerUserFolder(std::function<std::filesystem::path()> find);
    static const std::filesystem::path& DataFolder();

    // Whether `path` stays inside its folder by the rules above (no log).
    static bool IsSafePath(std::string_view path);

    // Reads the whole content file into `out`. Links are followed only
    // while they stay inside the content folder.
    static bool ReadContent(std::string_view resourcePath, std::string& out);
    // Whether a content file or folder exists at the path.
    static bool ContentExists(std::string_view resourcePath);
    // The files under content `folder` ("" for all, a trailing "/" allowed)
    // and its subfolders whose names end with `extension` (e.g. ".tsv"),
    // relative to the content folder, sorted. A missing folder lists nothing.
    static std::vector<std::string> ListContent(std::string_view folder,
                                                std::string_view extension);

    // Reads the whole data file into `out`.
    static bool ReadData(std::string_view path, std::string& out);
    // The same without logging: on failure `why` says why, and
    // std::errc::no_such_file_or_directory means there is no such file.
    static bool ReadData(std::string_view path, std::string& out, std::error_code& why);
    // Whether a data file or folder exists at the path.
    static bool DataExists(std::string_view path);
    // Removes a data file or empty folder; true when nothing is left there,
    // so deleting a missing file succeeds.
    static bool DeleteData(std::string_view path);
    // Creates the data folder `path` with its parents; true if it exists.
    static bool CreateDataFolder(std::string_view path);
    // Renames a data file, replacing a file at `to` (keeps a broken record
    // aside, for example).
    static bool RenameData(std::string_view from, std::string_view to);
    // Replaces the data file at `path` with `bytes` so that a failure or a
    // crash leaves either the old file or the new one, whole: writes a
    // temporary file beside it ("<name>.tmp-XXXXXX"), syncs it, renames it
    // over the target and syncs the folder. Missing parent folders are
    // created. On failure the old file is untouched and no temporary file is
    // left. True when the file holds the new bytes, even if only the folder
    // could not be synced (that is logged too).
    static bool WriteDataAtomic(std::string_view path, std::string_view bytes);
    // The data file at `path` as a full path, for ReplaceDataFile; nothing
    // (logged) when the path is refused.
    static std::optional<std::filesystem::path> DataFile(std::string_view path);
    // WriteDataAtomic's work on a file named in full, without logging, so
    // that a thread other than the main one may call it.
    static FileWrite ReplaceDataFile(const std::filesystem::path& file, std::string_view bytes);
    // Removes the temporary files that atomic writes of the data file at
    // `path` left when they were cut short (a kill, a power cut); returns
    // how many. Call it before anything writes that file in this run.
    static int RemoveLeftoverTemporaries(std::string_view path);
    // Appends `bytes` to the data file at `path`, creating it (mode 0600)
    // and missing parent folders. All or nothing: a write that fails part
    // of the way is cut back, so the file never ends in half a record.
    static bool AppendData(std::string_view path, std::string_view bytes);
};

}  // namespace tw
