// The sounds the build makes (tools/soundgen): Ogg Vorbis files that decode
// to sensible lengths and levels, start and end without a click, a key loop
// of whole clicks, a music loop without a seam, and the same bytes on every
// run. The checks run on the decoded samples, as the game hears them.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

struct Pcm {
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

// Decodes the file to 16-bit samples, checking what the generator sets:
// one Vorbis stream at 44.1 kHz that decodes whole to its stated length.
Pcm ReadOgg(const fs::path& file) {
    Pcm pcm;
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) {
        ADD_FAILURE() << file << " is not an Ogg Vorbis file";
        return pcm;
    }
    const vorbis_info* info = ov_info(&ogg, -1);
    EXPECT_EQ(info->rate, 44100) << file;
    EXPECT_EQ(ov_streams(&ogg), 1) << file;
    pcm.channels = info->channels;
    char buffer[8192];
    int section = 0;
    long got = 0;
    while ((got = ov_read(&ogg, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const size_t before = pcm.samples.size();
        pcm.samples.resize(before + static_cast<size_t>(got) / 2);
        std::memcpy(pcm.samples.data() + before, buffer, static_cast<size_t>(got));  // little-endian, as asked
    }
    EXPECT_EQ(got, 0) << file << " stops with a decoding error";
    if (pcm.channels > 0) {
        EXPECT_EQ(static_cast<ogg_int64_t>(pcm.Frames()), ov_pcm_total(&ogg, -1)) << file;
    }
    ov_clear(&ogg);
    return pcm;
}

double Seconds(const Pcm& pcm) { return static_cast<double>(pcm.Frames()) / 44100; }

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

TEST(GeneratedSounds, EverySoundIsOggVorbisOfSensibleLengthAndLevel) {
    for (const SoundCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Pcm pcm = ReadOgg(kSounds / (std::string(c.name) + ".ogg"));
        ASSERT_GE(pcm.channels, 1);
        EXPECT_LE(pcm.channels, c.maxChannels);
        EXPECT_GE(Seconds(pcm), c.minSeconds);
        EXPECT_LE(Seconds(pcm), c.maxSeconds);
        // Below 0 dBFS, with headroom, but not faint: about -3 dBFS.
        EXPECT_LT(pcm.Peak(), kFullScale * 0.9);
        EXPECT_GT(pcm.Peak(), kFullScale * 0.35);
    }
}

TEST(GeneratedSounds, EffectsStartAndEndInSilenceWithoutOffset) {
    for (const SoundCase& c : kCases) {
        if (std::string(c.name) == "Game") continue;
        SCOPED_TRACE(c.name);
        const Pcm pcm = ReadOgg(kSounds / (std::string(c.name) + ".ogg"));
        ASSERT_GT(pcm.Frames(), 0u);
        EXPECT_LE(std::abs(pcm.samples.front()), kNearZero);
        EXPECT_LE(std::abs(pcm.samples.back()), kNearZero);
        double sum = 0;
        for (int16_t s : pcm.samples) sum += s;
        EXPECT_LT(std::abs(sum / static_cast<double>(pcm.samples.size())), kFullScale * 0.001);
    }
}

// Where each click begins: the first loud sample after a quiet stretch.
std::vector<size_t> ClickStarts(const Pcm& pcm) {
    const int loud = pcm.Peak() / 5;
    const size_t quietFrames = 44100 / 100;  // 10 ms
    std::vector<size_t> starts;
    size_t lastLoud = 0;
    for (size_t i = 0; i < pcm.Frames(); ++i) {
        if (std::abs(int(pcm.At(i, 0))) < loud) continue;
        if (starts.empty() || i - lastLoud > quietFrames) starts.push_back(i);
        lastLoud = i;
    }
    return starts;
}

TEST(GeneratedSounds, KeyLoopIsAWholeNumberOfEvenlySpacedClicks) {
    const Pcm key = ReadOgg(kSounds / "Key.ogg");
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
    const Pcm music = ReadOgg(kSounds / "Game.ogg");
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
        const std::string file = std::string(c.name) + ".ogg";
        EXPECT_TRUE(ReadBytes(folder / file) == ReadBytes(kSounds / file)) << file << " differs";
    }
    fs::remove_all(root);
}

}  // namespace
