// What the fuzzers share: a failed property ends the run as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace fuzz {

// A property that does not hold: libFuzzer keeps the input as a finding.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline std::string_view Text(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Output nobody reads (the driver's lines).
inline std::ostream& Discard() {
    struct NullBuffer : std::streambuf {
        int overflow(int c) override { return c; }
    };
    static NullBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

}  // namespace fuzz
