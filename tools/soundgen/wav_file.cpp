/*
 * Builds the whole WAV image in memory, then writes it to disk in one call. The header holds
 * sizes, so the data length is computed from the sample count before anything is appended. Samples
 * follow in stored order.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine is.
class LittleEndian {
public:
    void U16(uint32_t v) { Bytes(v, 2); }
    void U32(uint32_t v) { Bytes(v, 4); }
    // The array bound of 5 counts the terminating null, which is not appended.
    void Tag(const char (&tag)[5]) { out_.append(tag, 4); }
    const std::string& Out() const { return out_; }

private:
    std::string out_;
    void Bytes(uint32_t v, int count) {
        // Low byte first: 0x1234 with count 2 gives 34 12.
        for (int i = 0; i < count; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
};

int16_t ToPcm(float sample) {
    // Clamping first keeps the scaled value within 16 bits; -1 becomes -32767.
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Sound& sound, std::string& error) {
    constexpr uint32_t kBytesPerSample = 2;
    const auto channels = static_cast<uint32_t>(sound.channels);
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * kBytesPerSample);

    LittleEndian wav;
    wav.Tag("RIFF");
    // Bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data header, then the
    // samples.
    wav.U32(36 + dataBytes);
    wav.Tag("WAVE");
    wav.Tag("fmt ");
    wav.U32(16);  // size of the PCM format block
    wav.U16(1);   // PCM
    wav.U16(channels);
    wav.U32(kRate);
    wav.U32(kRate * channels * kBytesPerSample);  // bytes per second
    wav.U16(channels * kBytesPerSample);          // bytes per frame
    wav.U16(8 * kBytesPerSample);
    wav.Tag("data");
    wav.U32(dataBytes);
    for (float s : sound.samples) wav.U16(static_cast<uint16_t>(ToPcm(s)));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(wav.Out().data(), static_cast<std::streamsize>(wav.Out().size()));
    // Closing flushes, so the check below also catches late write errors.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundgen
