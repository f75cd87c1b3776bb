// Pixels: an RGBA picture in memory, rows from the top, 4 bytes a pixel
// (red, green, blue, alpha). What the backend reads frames into, blurs and
// saves, and what tests look at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;  // width * height * 4

    // Keeps the buffer's memory when it shrinks or stays the same size.
    void Resize(int w, int h) {
        width = w;
        height = h;
        bytes.resize(static_cast<size_t>(w) * h * 4);
    }
    int Pitch() const { return width * 4; }
    // The pixel at column x, row y (from the top); both must be in range.
    Rgba At(int x, int y) const {
        const uint8_t* p = &bytes[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace tw
