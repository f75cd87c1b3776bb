// The SDL_mixer output against SDL's "dummy" audio driver, which mixes in
// real time without a device: what a channel plays, loops, replaces, mutes
// and stops, checked on the mixed stream itself. And the machine without a
// device: one line in the log, silence, no crash.
#include "platform/backends/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_files.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/io/files.h"

using namespace tw;
using namespace std::chrono_literals;

namespace {

constexpr int kMusic = 1001, kEffect = 1002;  // two channels of the output

// Sets an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The loudest sample the mixer sent out, and how many buffers it mixed.
std::atomic<int> mixedPeak{0};
std::atomic<int> mixedBuffers{0};

void MeasureMix(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int peak = 0;
    for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    mixedPeak = std::max(mixedPeak.load(), peak);
    ++mixedBuffers;
}

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        Frame::Reset();
        savedContent_ = Files::ContentFolder();
        savedGenerated_ = SoundFiles::GeneratedFolder();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        SoundFiles::SetGeneratedFolder(TRIWORD_SOUND_DIR);
        audio_.emplace();
        ASSERT_TRUE(audio_->IsOpen()) << SDL_GetError();
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS) << "MeasureMix reads 16-bit samples";
        Mix_SetPostMix(MeasureMix, nullptr);
    }
    void TearDown() override {
        if (audio_ && audio_->IsOpen()) Mix_SetPostMix(nullptr, nullptr);
        audio_.reset();
        Files::SetContentFolder(savedContent_);
        SoundFiles::SetGeneratedFolder(savedGenerated_);
        Frame::Reset();
    }

    // The loudest sample mixed over the next few buffers (about 0.1 s).
    static int Heard() {
        mixedPeak = 0;
        const int until = mixedBuffers + 4;
        for (auto end = std::chrono::steady_clock::now() + 3s; mixedBuffers < until;) {
            if (std::chrono::steady_clock::now() > end) return -1;  // the mixer stalled
            std::this_thread::sleep_for(5ms);
        }
        return mixedPeak;
    }

    // Waits up to `limit` for the channel to fall silent; whether it did.
    bool EndsWithin(int channel, std::chrono::milliseconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; audio_->IsPlaying(channel);) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    std::optional<SdlAudio> audio_;
    std::filesystem::path savedContent_, savedGenerated_;
};

TEST_F(SdlAudioTest, InstallsItselfWhileOpen) {
    const AudioOutput* open = &*audio_;
    EXPECT_EQ(&AudioOutput::Current(), open);
    audio_.reset();
    EXPECT_NE(&AudioOutput::Current(), open) << "a closed output is left installed";
}

TEST_F(SdlAudioTest, AOneShotIsHeardAndEndsALoopGoesOn) {
    audio_->Play(kEffect, "Audio/AnswerUp", false);
    EXPECT_TRUE(audio_->IsPlaying(kEffect));
    EXPECT_GT(Heard(), 0);
    EXPECT_TRUE(EndsWithin(kEffect, 2s)) << "AnswerUp lasts a fifth of a second";
    EXPECT_EQ(Heard(), 0);

    audio_->Play(kEffect, "Audio/Key", true);
    std::this_thread::sleep_for(1200ms);  // past two rounds of the 0.48 s loop
    EXPECT_TRUE(audio_->IsPlaying(kEffect));
    EXPECT_GT(Heard(), 0);
}

TEST_F(SdlAudioTest, ANewSoundReplacesTheOneItsChannelPlayed) {
    audio_->Play(kEffect, "Audio/Key", true);
    audio_->Play(kEffect, "Audio/AnswerUp", false);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Had the key loop gone on underneath, the channel would never end.
    EXPECT_TRUE(EndsWithin(kEffect, 2s));
}

TEST_F(SdlAudioTest, MusicAndEffectPlaySideBySide) {
    audio_->Play(kMusic, "Audio/Game", true);
    audio_->Play(kEffect, "Audio/ButtonCLick", false);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(EndsWithin(kEffect, 2s));
    EXPECT_TRUE(audio_->IsPlaying(kMusic));
}

TEST_F(SdlAudioTest, MutedChannelGoesOnPlayingUnheardAcrossPlays) {
    audio_->SetMute(kEffect, true);  // before the channel ever played
    audio_->Play(kEffect, "Audio/Key", true);
    EXPECT_TRUE(audio_->IsPlaying(kEffect));
    EXPECT_EQ(Heard(), 0);
    audio_->Play(kEffect, "Audio/Key", true);
    EXPECT_EQ(Heard(), 0) << "the mute flag holds across plays";
    audio_->SetMute(kEffect, false);
    EXPECT_GT(Heard(), 0);
}

TEST_F(SdlAudioTest, StopSilencesOnlyItsChannel) {
    audio_->Play(kMusic, "Audio/Game", true);
    audio_->Play(kEffect, "Audio/Key", true);
    audio_->Stop(kEffect);
    EXPECT_FALSE(audio_->IsPlaying(kEffect));
    EXPECT_TRUE(audio_->IsPlaying(kMusic));
    audio_->Stop(kMusic);
    EXPECT_FALSE(audio_->IsPlaying(kMusic));
    EXPECT_EQ(Heard(), 0);
    audio_->Stop(4242);  // a channel that never played
    EXPECT_FALSE(audio_->IsPlaying(4242));
}

TEST_F(SdlAudioTest, SoundWithoutAFileIsReportedOnceAndStopsTheChannel) {
    audio_->Play(kEffect, "Audio/Key", true);
    LogCapture log;
    audio_->Play(kEffect, "Audio/NoSuchSound", false);
    audio_->Play(kEffect, "Audio/NoSuchSound", false);
    EXPECT_EQ(log.Count(LogLevel::Error, "Audio/NoSuchSound"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(audio_->IsPlaying(kEffect));
}

TEST(SdlAudioWithoutDevice, SaysSoOnceAndTheGameRunsSilent) {
    Frame::Reset();
    ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    LogCapture log;
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.IsOpen());
        EXPECT_NE(&AudioOutput::Current(), &audio) << "the silent stand-in stays";
        AudioOutput::Current().Play(kEffect, "Audio/Key", true);
        audio.Play(kEffect, "Audio/Key", true);
        audio.SetMute(kEffect, true);
        audio.Stop(kEffect);
        EXPECT_FALSE(audio.IsPlaying(kEffect));
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "no audio device"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "the game runs silent"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    Frame::Reset();
}

}  // namespace
