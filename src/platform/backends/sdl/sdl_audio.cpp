/*
 * Plays named clips through SDL_mixer, translating output channel ids to mixer channels and clip
 * names to loaded chunks. Both maps fill on first use and last as long as the object. The
 * constructor opens the device and the destructor releases things in reverse, while a failed
 * opening leaves the maps empty and the calls without effect.
 */
#include "platform/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_files.h"
#include "platform/core/log.h"

namespace tw {

namespace {
constexpr int kFrequency = 44100;  // the rate the game's sounds are made at
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: a tap is heard at once
}  // namespace

SdlAudio::SdlAudio() {
    std::string problem;
    // Opening takes two steps, and the first is undone if the second fails. So while `open_` is
    // false there is nothing to release.
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!opened) {
        problem = SDL_GetError();
    } else if (!(opened = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames) == 0)) {
        problem = Mix_GetError();  // taken before quitting, which may overwrite it
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!opened) {
        Log::Info("no audio device (" + problem + "); the game runs silent");
        return;
    }
    open_ = true;
    AudioOutput::Install(this);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Another output may have been installed since, and that one must stay.
    if (&AudioOutput::Current() == this) AudioOutput::Install(nullptr);
    // Sounds stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : sounds_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int channelId, const std::string& clip, bool loop) {
    if (!open_) return;
    const int channel = MixerChannel(channelId);
    // What the channel played ends even when the new sound cannot play.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = Sound(clip);
    // The last argument counts repeats: -1 loops without end and 0 plays once.
    if (chunk && Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Error("sound \"" + clip + "\" cannot play: " + Mix_GetError());
}

void SdlAudio::Stop(int channelId) {
    // Looks the channel up without claiming one: an id not used yet has nothing to stop. With no
    // device the map is empty, so the mixer is not called.
    auto found = mixerChannels_.find(channelId);
    if (found != mixerChannels_.end()) Mix_HaltChannel(found->second);
}

void SdlAudio::SetMute(int channelId, bool muted) {
    // The volume belongs to the mixer channel, not the sound, so muting works before the first
    // Play and holds for later sounds.
    if (open_) Mix_Volume(MixerChannel(channelId), muted ? 0 : MIX_MAX_VOLUME);
}

bool SdlAudio::IsPlaying(int channelId) const {
    auto found = mixerChannels_.find(channelId);
    return found != mixerChannels_.end() && Mix_Playing(found->second) != 0;
}

int SdlAudio::MixerChannel(int channelId) {
    auto found = mixerChannels_.find(channelId);
    if (found != mixerChannels_.end()) return found->second;
    // Numbers are handed out in order and not given back: the first id gets 0, the second 1.
    const int channel = static_cast<int>(mixerChannels_.size());
    // An argument of -1 just asks for the count. With 8 channels, the ninth id gets number 8 and
    // the mixer grows to 18.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * (channel + 1));
    Mix_Volume(channel, MIX_MAX_VOLUME);
    mixerChannels_.emplace(channelId, channel);
    return channel;
}

Mix_Chunk* SdlAudio::Sound(const std::string& clip) {
    auto found = sounds_.find(clip);
    if (found != sounds_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    const std::filesystem::path file = SoundFiles::Find(clip);
    if (file.empty())
        Log::Error("sound \"" + clip + "\" has no file: neither the content folder nor " +
                   SoundFiles::GeneratedFolder().string() + " has " + clip + ".wav or .ogg; it stays silent");
    else if (!(chunk = Mix_LoadWAV(file.string().c_str())))
        Log::Error("sound \"" + clip + "\": cannot read " + file.string() + " (" + Mix_GetError() +
                   "); it stays silent");
    // Failures are stored as null too, so a later call returns early instead of searching and
    // logging again.
    sounds_.emplace(clip, chunk);
    return chunk;
}

}  // namespace tw
