// The two folders the game touches: the read-only content folder (tables,
// terms, templates, scenes) and the private data folder (the player record).
// Paths are relative to their folder, with "/" between segments, and never
// leave it: an absolute path, a "." or ".." segment, an empty segment, a
// backslash or a NUL byte is refused with a logged error. Every failure is
// logged and returns false (or nothing); nothing throws.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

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

    // Reads the whole content file into `out`.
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
    // temporary file beside it, syncs it, renames it over the target and
    // syncs the folder. Missing parent folders are created. On failure the
    // old file is untouched and no temporary file is left.
    static bool WriteDataAtomic(std::string_view path, std::string_view bytes);
    // Appends `bytes` to the data file at `path`, creating it (mode 0600)
    // and missing parent folders. All or nothing: a write that fails part
    // of the way is cut back, so the file never ends in half a record.
    static bool AppendData(std::string_view path, std::string_view bytes);
};

}  // namespace tw
