#include "platform/render/pixel_blur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

namespace {

// Weights of the taps at -3..3 steps: a Gaussian's shape, summing to 1.
constexpr float kKernel[7] = {0.05f, 0.10f, 0.15f, 0.40f, 0.15f, 0.10f, 0.05f};
// Weights are fixed-point with 1 = 256, so that a weighted sum of bytes
// fits 16 bits and the loops below run many bytes at a time.
constexpr uint16_t kOne = 256;
constexpr int kMaxShift = 4;  // 16 x 16 blocks of bytes still sum within 16 bits

// The byte loops below run in blocks of 16 over pointers that do not
// overlap, which the compiler turns into vector code at -O2.
constexpr size_t kBlock = 16;

// acc[j] += src[j]
void AddBytes(uint16_t* __restrict acc, const uint8_t* __restrict src, size_t n) {
    size_t j = 0;
    for (; j + kBlock <= n; j += kBlock)
        for (size_t i = 0; i < kBlock; ++i) acc[j + i] = static_cast<uint16_t>(acc[j + i] + src[j + i]);
    for (; j < n; ++j) acc[j] = static_cast<uint16_t>(acc[j] + src[j]);
}

// acc[j] += w * src[j]
void AddWeighted(uint16_t* __restrict acc, const uint8_t* __restrict src, uint16_t w, size_t n) {
    size_t j = 0;
    for (; j + kBlock <= n; j += kBlock)
        for (size_t i = 0; i < kBlock; ++i) acc[j + i] = static_cast<uint16_t>(acc[j + i] + w * src[j + i]);
    for (; j < n; ++j) acc[j] = static_cast<uint16_t>(acc[j] + w * src[j]);
}

// out[j] = acc[j] / 256
void TakeHighBytes(uint8_t* __restrict out, const uint16_t* __restrict acc, size_t n) {
    size_t j = 0;
    for (; j + kBlock <= n; j += kBlock)
        for (size_t i = 0; i < kBlock; ++i) out[j + i] = static_cast<uint8_t>(acc[j + i] >> 8);
    for (; j < n; ++j) out[j] = static_cast<uint8_t>(acc[j] >> 8);
}

// mix[j] = a[j] * (256 - wb) + b[j] * wb
void MixTwo(uint16_t* __restrict mix, const uint8_t* __restrict a, const uint8_t* __restrict b, uint16_t wb,
            size_t n) {
    const auto wa = static_cast<uint16_t>(256 - wb);
    size_t j = 0;
    for (; j + kBlock <= n; j += kBlock)
        for (size_t i = 0; i < kBlock; ++i) mix[j + i] = static_cast<uint16_t>(a[j + i] * wa + b[j + i] * wb);
    for (; j < n; ++j) mix[j] = static_cast<uint16_t>(a[j] * wa + b[j] * wb);
}

// Whole-pixel offsets along a pass and their weights (of kOne). A tap that
// falls between two pixels becomes two of these.
struct Taps {
    std::array<int, 14> offset{};
    std::array<uint16_t, 14> weight{};
    int count = 0;
    int reach = 0;  // the largest |offset|

    void Add(int at, float w) {
        auto fixed = static_cast<uint16_t>(std::lround(w * kOne));
        for (int k = 0; k < count; ++k)
            if (offset[k] == at) {
                weight[k] = static_cast<uint16_t>(weight[k] + fixed);
                return;
            }
        offset[count] = at;
        weight[count++] = fixed;
        reach = std::max(reach, std::abs(at));
    }
};

// Offsets beyond the line's length all read its border, so `limit` caps
// them and keeps huge steps from overflowing.
Taps MakeTaps(float step, int limit) {
    Taps t;
    for (int k = -3; k <= 3; ++k) {
        float at = std::clamp(k * step, -float(limit), float(limit));
        int whole = static_cast<int>(std::floor(at));
        float part = at - whole;
        t.Add(whole, kKernel[k + 3] * (1 - part));
        if (part > 0) t.Add(whole + 1, kKernel[k + 3] * part);
    }
    // Rounding must not brighten or darken: the centre tap takes the rest.
    int sum = 0;
    for (int k = 0; k < t.count; ++k) sum += t.weight[k];
    for (int k = 0; k < t.count; ++k)
        if (t.offset[k] == 0) t.weight[k] = static_cast<uint16_t>(t.weight[k] + kOne - sum);
    return t;
}

// out[j] = the weighted sum of the taps' rows at j, rounded back to a byte.
void MixRows(const std::array<const uint8_t*, 14>& rows, const Taps& t, size_t bytes, std::vector<uint16_t>& sums,
             uint8_t* out) {
    sums.assign(bytes, kOne / 2);
    for (int k = 0; k < t.count; ++k) AddWeighted(sums.data(), rows[k], t.weight[k], bytes);
    TakeHighBytes(out, sums.data(), bytes);
}

// Along y: each output row mixes whole rows of the input.
void VerticalPass(const Pixels& from, Pixels& to, const Taps& t, BlurBuffers& buffers) {
    const size_t rowBytes = static_cast<size_t>(from.Pitch());
    std::array<const uint8_t*, 14> rows{};
    for (int y = 0; y < from.height; ++y) {
        for (int k = 0; k < t.count; ++k)
            rows[k] = &from.bytes[std::clamp(y + t.offset[k], 0, from.height - 1) * rowBytes];
        MixRows(rows, t, rowBytes, buffers.sums, &to.bytes[y * rowBytes]);
    }
}

// Along x: each row is copied with its border pixel repeated `reach` times
// on both sides; the taps are then that copy shifted.
void HorizontalPass(const Pixels& from, Pixels& to, const Taps& t, BlurBuffers& buffers) {
    const size_t rowBytes = static_cast<size_t>(from.Pitch()), pad = static_cast<size_t>(t.reach) * 4;
    std::vector<uint8_t>& line = buffers.line;
    line.resize(rowBytes + 2 * pad);
    std::array<const uint8_t*, 14> rows{};
    for (int k = 0; k < t.count; ++k) rows[k] = line.data() + pad + t.offset[k] * 4;
    for (int y = 0; y < from.height; ++y) {
        const uint8_t* row = &from.bytes[y * rowBytes];
        for (size_t p = 0; p < pad; p += 4) {
            std::copy(row, row + 4, &line[p]);
            std::copy(row + rowBytes - 4, row + rowBytes, &line[pad + rowBytes + p]);
        }
        std::copy(row, row + rowBytes, &line[pad]);
        MixRows(rows, t, rowBytes, buffers.sums, &to.bytes[y * rowBytes]);
    }
}

}  // namespace

void Downsample(const Pixels& from, int shift, Pixels& to, BlurBuffers& buffers) {
    shift = std::clamp(shift, 0, kMaxShift);
    const int block = 1 << shift;
    to.Resize(std::max(1, from.width >> shift), std::max(1, from.height >> shift));
    const size_t fromRow = static_cast<size_t>(from.Pitch());
    std::vector<uint16_t>& sums = buffers.sums;
    for (int y = 0; y < to.height; ++y) {
        // First the block's rows summed byte by byte, then each block's columns.
        int rows = std::min(block, from.height - y * block);
        sums.assign(fromRow, 0);
        for (int r = 0; r < rows; ++r) {
            const uint8_t* p = &from.bytes[(static_cast<size_t>(y) * block + r) * fromRow];
        AddBytes(sums.data(), p, fromRow);
        }
        uint8_t* out = &to.bytes[static_cast<size_t>(y) * to.Pitch()];
        for (int x = 0; x < to.width; ++x) {
            int cols = std::min(block, from.width - x * block);
            uint32_t count = static_cast<uint32_t>(rows * cols);
            bool whole = rows == block && cols == block;  // the mean is a shift
            for (int ch = 0; ch < 4; ++ch) {
                uint32_t sum = count / 2;
                for (int c = 0; c < cols; ++c) sum += sums[(x * block + c) * 4 + ch];
                out[x * 4 + ch] = static_cast<uint8_t>(whole ? sum >> (2 * shift) : sum / count);
            }
        }
    }
}

void Upsample(const Pixels& from, Pixels& to, BlurBuffers& buffers) {
    // Per column: the byte where its left source pixel starts, and the right
    // one's weight (of 256).
    std::vector<uint32_t>& columns = buffers.columns;
    columns.resize(static_cast<size_t>(to.width) * 2);
    const float sx = float(from.width) / to.width, sy = float(from.height) / to.height;
    for (int x = 0; x < to.width; ++x) {
        float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.f, float(from.width - 1));
        auto x0 = static_cast<uint32_t>(fx);
        columns[x * 2] = x0 * 4;
        columns[x * 2 + 1] = x0 + 1 < static_cast<uint32_t>(from.width) ? static_cast<uint32_t>((fx - x0) * 256) : 0;
    }
    const size_t fromRow = static_cast<size_t>(from.Pitch());
    std::vector<uint16_t>& mid = buffers.sums;
    mid.resize(fromRow + 4);  // one spare pixel: the right neighbour of the last column
    for (int y = 0; y < to.height; ++y) {
        // Between two source rows first, then between two columns.
        float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.f, float(from.height - 1));
        int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, from.height - 1);
        auto wy = static_cast<uint16_t>((fy - y0) * 256);
        const uint8_t* top = &from.bytes[y0 * fromRow];
        const uint8_t* bottom = &from.bytes[y1 * fromRow];
        MixTwo(mid.data(), top, bottom, wy, fromRow);
        std::copy(mid.end() - 8, mid.end() - 4, mid.end() - 4);
        uint8_t* out = &to.bytes[static_cast<size_t>(y) * to.Pitch()];
        for (int x = 0; x < to.width; ++x) {
            uint32_t at = columns[x * 2], wx = columns[x * 2 + 1];
            for (int ch = 0; ch < 4; ++ch)
                out[x * 4 + ch] = static_cast<uint8_t>(
                    (mid[at + ch] * (256 - wx) + mid[at + 4 + ch] * wx + (1u << 15)) >> 16);
        }
    }
}

void GaussianBlur(Pixels& image, float step, int iterations, BlurBuffers& buffers) {
    if (step <= 0) return;
    buffers.half.Resize(image.width, image.height);
    Taps vertical = MakeTaps(step, image.height), horizontal = MakeTaps(step, image.width);
    for (int i = 0; i < iterations; ++i) {
        VerticalPass(image, buffers.half, vertical, buffers);
        HorizontalPass(buffers.half, image, horizontal, buffers);
    }
}

}  // namespace tw
