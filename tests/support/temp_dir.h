// Temporary folders of a test run, unique to the process, so test
// processes run side by side (ctest -j) never share one.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A new, empty folder "<temp>/<prefix>-XXXXXX"; empty path on failure.
inline std::filesystem::path MakeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace testsupport
