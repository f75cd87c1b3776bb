#include "frontend/Audio.h"

#include <string>

#include "platform/audio/audio_player.h"
#include "platform/core/log.h"
#include "platform/core/node.h"

namespace {
constexpr const char* kMusicNames[] = {"Game"};
constexpr const char* kEffectNames[] = {"AnswerUp",     "AnswerDown",     "Key",
                                        "Answer_Error", "Answer_Correct", "ButtonCLick"};

// The value name of an enum value, or null for a number outside the enum.
template <class E, size_t N>
const char* NameOf(E value, const char* const (&names)[N]) {
    auto index = static_cast<size_t>(value);
    return index < N ? names[index] : nullptr;
}

bool audioMissingReported = false;

// Finds the player at `path` when `cached` is empty (first use, or its
// object was removed, say with the scene that held it). A missing player is
// reported once until it is found again; a missing "Audio" object once for
// both channels.
tw::AudioPlayer* FindPlayer(tw::Ref<tw::AudioPlayer>& cached, const char* path, bool& reported) {
    if (cached) return cached.Get();
    tw::Node* node = tw::Node::FindInScene(path);
    cached = node ? node->GetComponent<tw::AudioPlayer>() : nullptr;
    if (cached) {
        reported = audioMissingReported = false;
        return cached.Get();
    }
    bool noAudio = tw::Node::FindInScene("Audio") == nullptr;
    bool& alreadyReported = noAudio ? audioMissingReported : reported;
    if (alreadyReported) return nullptr;
    alreadyReported = true;
    if (noAudio)
        tw::Log::Error("Audio: the scene has no \"Audio\" object (template Templates/Audio); "
                       "music and sound effects stay silent");
    else
        tw::Log::Error(std::string("Audio: no AudioPlayer at \"") + path + "\"; that channel stays silent");
    return nullptr;
}

bool musicReported = false;
bool effectReported = false;
}  // namespace

tw::Ref<tw::AudioPlayer> Audio::musicSound;
tw::Ref<tw::AudioPlayer> Audio::soundEffect;

tw::AudioPlayer* Audio::Music() { return FindPlayer(musicSound, "Audio/Music", musicReported); }

tw::AudioPlayer* Audio::Effect() { return FindPlayer(soundEffect, "Audio/SoundEffect", effectReported); }

void Audio::Play(tw::AudioPlayer* player, const char* soundName, int number, bool loop) {
    if (!player) return;
    if (!soundName) {
        tw::Log::Error("Audio: " + std::to_string(number) + " names no sound of the game; nothing plays");
        return;
    }
    player->SetLoop(loop);
    player->SetClip(std::string("Audio/") + soundName);
    player->Play();
}

void Audio::MusicPlay(MusicType p_MusicType, bool p_isLoop) {
    Play(Music(), NameOf(p_MusicType, kMusicNames), static_cast<int>(p_MusicType), p_isLoop);
}

void Audio::EffectPlay(SoundEffect p_SoundEffect, bool p_isLoop) {
    Play(Effect(), NameOf(p_SoundEffect, kEffectNames), static_cast<int>(p_SoundEffect), p_isLoop);
}

void Audio::EffectStop() {
    if (auto* player = Effect()) player->Stop();
}

void Audio::SetMusicActive(bool p_active) {
    if (auto* player = Music()) player->SetMute(!p_active);
}

void Audio::SetSoundEffectActive(bool p_active) {
    if (auto* player = Effect()) player->SetMute(!p_active);
}
