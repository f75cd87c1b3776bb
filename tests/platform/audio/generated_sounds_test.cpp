// The sounds the build makes (tools/soundgen): well-formed 16-bit WAV files
// of sensible lengths and levels that start and end without a click, a key
// loop of whole clicks, a music loop without a seam, and the same bytes on
// every run.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSounds = fs::path(TRIWORD_SOUND_DIR) / "Audio";
constexpr int kFullScale = 32768;
constexpr int kNearZero = kFullScale / 100;  // 1 % of full scale

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t Little(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

struct Wav {
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved

    size_t Frames() const { return samples.size() / channels; }
    int16_t At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
    int Peak() const {
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
};

// Reads the file, checking every header field the writer sets.
Wav ReadWav(const fs::path& file) {
    const std::string b = ReadBytes(file);
    Wav wav;
    EXPECT_GE(b.size(), 44u) << file;
    if (b.size() < 44) return wav;
    EXPECT_EQ(b.substr(0, 4), "RIFF") << file;
    EXPECT_EQ(Little(b, 4, 4), b.size() - 8) << file;
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << file;
    EXPECT_EQ(Little(b, 16, 4), 16u) << file;  // the plain PCM format block
    EXPECT_EQ(Little(b, 20, 2), 1u) << file;   // PCM
    wav.channels = static_cast<int>(Little(b, 22, 2));
    EXPECT_EQ(Little(b, 24, 4), 44100u) << file;
    EXPECT_EQ(Little(b, 28, 4), 44100u * 2 * wav.channels) << file;  // bytes a second
    EXPECT_EQ(Little(b, 32, 2), 2u * wav.channels) << file;          // bytes a frame
    EXPECT_EQ(Little(b, 34, 2), 16u) << file;
    EXPECT_EQ(b.substr(36, 4), "data") << file;
    EXPECT_EQ(Little(b, 40, 4), b.size() - 44) << file;
    if (wav.channels < 1) return wav;
    for (size_t at = 44; at + 1 < b.size(); at += 2) wav.samples.push_back(static_cast<int16_t>(Little(b, at, 2)));
    EXPECT_EQ(wav.samples.size() % wav.channels, 0u) << file;
    return wav;
}

double Seconds(const Wav& wav) { return static_cast<double>(wav.Frames()) / 44100; }

struct SoundCase {
    const char* name;
    double minSeconds, maxSeconds;
    int maxChannels;
};

const SoundCase kCases[] = {
    {"Game", 20, 40, 2},          {"AnswerUp", 0.05, 1, 1},        {"AnswerDown", 0.05, 1, 1},
    {"Key", 0.1, 2, 1},           {"Answer_Error", 0.1, 1.5, 1},   {"Answer_Correct", 0.2, 1.5, 1},
    {"ButtonCLick", 0.01, 0.3, 1},
};

TEST(GeneratedSounds, EverySoundIsAWavOfSensibleLengthAndLevel) {
    for (const SoundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Wav wav = ReadWav(kSounds / (std::string(c.name) + ".wav"));
        ASSERT_GE(wav.channels, 1);
        EXPECT_LE(wav.channels, c.maxChannels);
        EXPECT_GE(Seconds(wav), c.minSeconds);
        EXPECT_LE(Seconds(wav), c.maxSeconds);
        // Below 0 dBFS, with headroom, but not faint: about -3 dBFS.
        EXPECT_LT(wav.Peak(), kFullScale * 0.9);
        EXPECT_GT(wav.Peak(), kFullScale * 0.35);
    }
}

TEST(GeneratedSounds, EffectsStartAndEndInSilenceWithoutOffset) {
    for (const SoundCase& c : kCases) {
        if (std::string(c.name) == "Game") continue;
        SCOPED_TRACE(c.name);
        const Wav wav = ReadWav(kSounds / (std::string(c.name) + ".wav"));
        ASSERT_GT(wav.Frames(), 0u);
        EXPECT_LE(std::abs(wav.samples.front()), kNearZero);
        EXPECT_LE(std::abs(wav.samples.back()), kNearZero);
        double sum = 0;
        for (int16_t s : wav.samples) sum += s;
        EXPECT_LT(std::abs(sum / static_cast<double>(wav.samples.size())), kFullScale * 0.001);
    }
}

// Where each click begins: the first loud sample after a quiet stretch.
std::vector<size_t> ClickStarts(const Wav& wav) {
    const int loud = wav.Peak() / 5;
    const size_t quietFrames = 44100 / 100;  // 10 ms
    std::vector<size_t> starts;
    size_t lastLoud = 0;
    for (size_t i = 0; i < wav.Frames(); ++i) {
        if (std::abs(int(wav.At(i, 0))) < loud) continue;
        if (starts.empty() || i - lastLoud > quietFrames) starts.push_back(i);
        lastLoud = i;
    }
    return starts;
}

TEST(GeneratedSounds, KeyLoopIsAWholeNumberOfEvenlySpacedClicks) {
    const Wav key = ReadWav(kSounds / "Key.wav");
    const std::vector<size_t> starts = ClickStarts(key);
    ASSERT_GE(starts.size(), 2u);
    const size_t period = key.Frames() / starts.size();
    EXPECT_EQ(key.Frames() % starts.size(), 0u) << "the loop holds whole clicks only";
    // Each click opens its slot (within 2 ms: louder ones cross the
    // threshold sooner), so the loop's last slot leads into its first click.
    const long tolerance = 44100 / 500;
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_LE(std::labs(long(starts[i]) - long(i * period)), tolerance) << "click " << i << " is off its slot";
}

TEST(GeneratedSounds, MusicLoopsWithoutASeam) {
    const Wav music = ReadWav(kSounds / "Game.wav");
    ASSERT_GT(music.Frames(), 2u);
    const size_t frames = music.Frames(), around = 256;
    ASSERT_GT(frames, 2 * around);
    for (int channel = 0; channel < music.channels; ++channel) {
        SCOPED_TRACE(channel);
        auto step = [&](size_t i) { return std::abs(music.At(i + 1, channel) - music.At(i, channel)); };
        int largestStep = 0;  // what the music itself does next to the loop point
        for (size_t i = 0; i < around; ++i) largestStep = std::max({largestStep, step(i), step(frames - 2 - i)});
        const int first = music.At(0, channel), last = music.At(frames - 1, channel);
        EXPECT_LE(std::abs(last - first), largestStep) << "the loop point is heard as a jump";
        EXPECT_LE(std::abs(first), kNearZero) << "the first play starts without a click";
    }
}

// Runs the generator into `folder`; its exit code.
int RunGenerator(const fs::path& folder) {
    std::string program = TRIWORD_SOUNDGEN, target = folder.string();
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GeneratedSounds, EveryRunWritesTheSameBytes) {
    const fs::path root = testsupport::MakeTempDir("triword-sounds");
    ASSERT_FALSE(root.empty());
    const fs::path folder = root / "Audio";  // made by the generator
    ASSERT_EQ(RunGenerator(folder), 0);
    for (const SoundCase& c : kCases) {
        const std::string file = std::string(c.name) + ".wav";
        EXPECT_TRUE(ReadBytes(folder / file) == ReadBytes(kSounds / file)) << file << " differs";
    }
    fs::remove_all(root);
}

}  // namespace
