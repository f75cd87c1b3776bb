// Where an installed game keeps its read-only files: beside its program,
// in ../share/triword/ (content/ and sounds/), as the package installs
// them. A program run from a build folder has none there and goes on with
// the folders the build names (the source tree's content, the build's
// sounds).
#pragma once

#include <filesystem>

namespace tw {

// The running program's file, from /proc/self/exe; empty when the system
// does not say.
std::filesystem::path RunningProgram();

// `program`'s ../share/triword when it holds a content folder, else empty.
std::filesystem::path InstalledShareFolder(const std::filesystem::path& program);

}  // namespace tw
