// SdlAudio: the game's sound through SDL_mixer. While one lives it is the
// installed AudioOutput. Each channel of the output (one per AudioPlayer)
// plays on a mixer channel of its own, so the music and the effect channel
// never cut each other off, while a new sound on a channel replaces the one
// it was playing. A sound is loaded from the file SoundFiles::Find names on
// its first use and kept until the audio closes; a sound without a file is
// reported once and stays silent.
//
// With no audio device the game runs silent: opening logs that once and
// leaves the silent stand-in installed. One at a time; the headless
// backend never opens one, so headless runs need no device.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace tw {

class SdlAudio : public AudioOutput {
public:
    // Opens the default audio device and installs itself.
    SdlAudio();
    // Uninstalls itself, stops every sound and closes the device.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether a device opened; if not, the silent stand-in takes the sounds.
    bool IsOpen() const { return open_; }

    void Play(int channelId, const std::string& clip, bool loop) override;
    void Stop(int channelId) override;
    // Volume 0 while muted, full again when unmuted; the sound goes on.
    void SetMute(int channelId, bool muted) override;
    bool IsPlaying(int channelId) const override;

private:
    bool open_ = false;
    std::unordered_map<int, int> mixerChannels_;          // output channel → mixer channel
    std::unordered_map<std::string, Mix_Chunk*> sounds_;  // by name; null: none to play

    int MixerChannel(int channelId);
    Mix_Chunk* Sound(const std::string& clip);
};

}  // namespace tw
