// The screen blur's work on the CPU (SDL renderers have no shaders): shrink
// the frame, blur it with a separable Gaussian, and stretch it back. Each
// channel is treated alike, so any 4-byte pixel layout works.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/pixels.h"

namespace tw {

// Working space, kept from frame to frame so that blurring allocates
// nothing once warm.
struct BlurBuffers {
    Pixels half;                   // between the two passes
    std::vector<uint8_t> line;     // one row with its borders repeated
    std::vector<uint16_t> sums;    // one row of sums
    std::vector<uint32_t> columns; // stretching: where each column reads
};

// `to` becomes `from` shrunk by 2^shift on each side (each pixel the mean
// of its block; at least 1 x 1). Shifts above 4 count as 4.
void Downsample(const Pixels& from, int shift, Pixels& to, BlurBuffers& buffers);

// `to` keeps its size and becomes `from` stretched over it, interpolated
// between the centres of `from`'s pixels.
void Upsample(const Pixels& from, Pixels& to, BlurBuffers& buffers);

// Blurs `image` in place, `iterations` times a vertical then a horizontal
// pass of a 7-tap Gaussian whose taps lie `step` pixels apart (fractional
// steps interpolate; edges repeat the border). Step 0 leaves the image as
// it is.
void GaussianBlur(Pixels& image, float step, int iterations, BlurBuffers& buffers);

}  // namespace tw
